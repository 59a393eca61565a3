#pragma once
// Replays a DrawList on a backend: sprites become regions of textures through
// the cache (mostly atlas pages), text becomes run quads at the backend's
// pixel scale, plain rectangles become quads of white texels, and nested
// clips are intersected. Consecutive quads on one texture go to the backend
// as one batch, so a frame costs a few draw calls rather than one a sprite.
// A PopClip without its PushClip is logged and ignored.
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

class DrawListPlayer {
 public:
  // All three must outlive the player.
  DrawListPlayer(RenderBackend& backend, TextureCache& textures, TextRenderer& text)
      : backend_(backend), textures_(textures), text_(text) {}

  // Plays the commands from `first` on (those before are hidden under it),
  // all of them inside `within` when given.
  void Play(const DrawList& list, size_t first = 0, std::optional<Rect> within = std::nullopt);

 private:
  void Draw(const QuadCommand& quad);
  void Draw(const RectCommand& rect);
  void Draw(const GeometryCommand& geometry);
  void Draw(const TextCommand& text);
  void Draw(const PushClipCommand& clip);
  void Draw(const PopClipCommand& clip);
  void Add(TextureId texture, const TexturedQuad& quad);
  void Flush();

  RenderBackend& backend_;
  TextureCache& textures_;
  TextRenderer& text_;
  std::optional<Rect> within_;
  std::vector<Rect> clips_;
  std::vector<QuadCommand> runs_;
  TextureId batchTexture_ = 0;
  std::vector<TexturedQuad> batch_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
