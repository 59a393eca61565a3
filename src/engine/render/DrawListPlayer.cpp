/*
 * Turns draw commands into backend calls in their original order. Quads, plain rectangles and text
 * runs gather in one batch for as long as the texture stays the same. A new texture, geometry, a
 * clip change or the end of the list flushes it, so waiting quads are drawn before what follows
 * and under their own clip.
 */
#include "engine/render/DrawListPlayer.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

void DrawListPlayer::Play(const DrawList& list, size_t first, std::optional<Rect> within) {
  within_ = within;
  clips_.clear();
  if (within_) backend_.SetClip(within_);
  const auto& commands = list.commands();
  for (size_t i = first; i < commands.size(); ++i) {
    std::visit([this](const auto& c) { Draw(c); }, commands[i]);
  }
  Flush();
  // Also drops clips left open by a PushClip without its PopClip, so they don't reach later
  // drawing.
  if (!clips_.empty() || within_) {
    clips_.clear();
    backend_.SetClip(std::nullopt);
  }
}

void DrawListPlayer::Add(TextureId texture, const TexturedQuad& quad) {
  if (texture != batchTexture_) Flush();
  batchTexture_ = texture;
  batch_.push_back(quad);
}

void DrawListPlayer::Flush() {
  if (!batch_.empty()) backend_.DrawQuads(batchTexture_, batch_);
  batch_.clear();
}

void DrawListPlayer::Draw(const QuadCommand& quad) {
  const TextureRegion region = textures_.Get(quad.sprite);
  if (!region) return;
  // The part of the sprite asked for, on its region of the texture.
  Rect source = region.rect;
  // The source is relative to the sprite's image, so it is shifted by the region's corner on the
  // texture.
  if (quad.source.w > 0 && quad.source.h > 0) {
    source = {region.rect.x + quad.source.x, region.rect.y + quad.source.y, quad.source.w,
              quad.source.h};
  }
  Add(region.texture,
      {source, quad.dest, quad.rotation, quad.pivot, quad.tint, quad.flipX, quad.flipY});
}

void DrawListPlayer::Draw(const RectCommand& rect) {
  // When the white texels lie on the batch's own texture, Add has no need to flush.
  const TextureRegion white = textures_.White(batchTexture_);
  if (!white) return;
  Add(white.texture, {white.rect, rect.rect, 0, {0.5f, 0.5f}, rect.color, false, false});
}

void DrawListPlayer::Draw(const GeometryCommand& geometry) {
  Flush();
  if (!geometry.sprite) {
    backend_.DrawGeometry(0, geometry.vertices, geometry.indices);
    return;
  }
  const TextureRegion region = textures_.Get(geometry.sprite);
  if (!region) return;
  // The command's uv run across the sprite; the backend's across its texture.
  vertices_ = geometry.vertices;
  // With a region at x 100, 50 wide, on a texture 1000 wide, u 0.5 becomes (100 + 25) / 1000 =
  // 0.125.
  for (Vertex& v : vertices_) {
    v.uv = {(region.rect.x + v.uv.x * region.rect.w) / region.textureSize.x,
            (region.rect.y + v.uv.y * region.rect.h) / region.textureSize.y};
  }
  backend_.DrawGeometry(region.texture, vertices_, geometry.indices);
}

void DrawListPlayer::Draw(const TextCommand& text) {
  runs_.clear();
  text_.AppendQuads(text, backend_.pixelScale(), runs_);
  for (const QuadCommand& run : runs_) Draw(run);
}

void DrawListPlayer::Draw(const PushClipCommand& clip) {
  Flush();
  // The outermost clip is still cut to `within_`, so a partial replay stays inside its part.
  const std::optional<Rect> outer = clips_.empty() ? within_ : clips_.back();
  clips_.push_back(outer ? Intersect(*outer, clip.rect) : clip.rect);
  backend_.SetClip(clips_.back());
}

void DrawListPlayer::Draw(const PopClipCommand&) {
  if (clips_.empty()) {
    Log::Warning("Render: PopClip without a matching PushClip");
    return;
  }
  Flush();
  clips_.pop_back();
  backend_.SetClip(clips_.empty() ? within_ : std::optional<Rect>(clips_.back()));
}

}  // namespace engine
