#pragma once
// Replays a DrawList on a backend: sprites become textures through the
// cache, text becomes run quads at the backend's pixel scale, and nested
// clips are intersected. A PopClip without its PushClip is logged and ignored.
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

  void Play(const DrawList& list);

 private:
  void Draw(const QuadCommand& quad);
  void Draw(const RectCommand& rect);
  void Draw(const GeometryCommand& geometry);
  void Draw(const TextCommand& text);
  void Draw(const PushClipCommand& clip);
  void Draw(const PopClipCommand& clip);

  RenderBackend& backend_;
  TextureCache& textures_;
  TextRenderer& text_;
  std::vector<Rect> clips_;
  std::vector<QuadCommand> runs_;
};

}  // namespace engine
