#include "engine/render/DrawListPlayer.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void DrawListPlayer::Play(const DrawList& list) {
  clips_.clear();
  for (const DrawCommand& command : list.commands()) {
    std::visit([this](const auto& c) { Draw(c); }, command);
  }
  if (!clips_.empty()) {
    clips_.clear();
    backend_.SetClip(std::nullopt);
  }
}

void DrawListPlayer::Draw(const QuadCommand& quad) {
  const TextureId texture = textures_.Get(quad.sprite);
  if (!texture) return;
  backend_.DrawQuad({texture, quad.source, quad.dest, quad.rotation, quad.pivot, quad.tint,
                     quad.flipX, quad.flipY});
}

void DrawListPlayer::Draw(const RectCommand& rect) {
  backend_.FillRect(rect.rect, rect.color);
}

void DrawListPlayer::Draw(const GeometryCommand& geometry) {
  TextureId texture = 0;
  if (geometry.sprite) {
    texture = textures_.Get(geometry.sprite);
    if (!texture) return;
  }
  backend_.DrawGeometry(texture, geometry.vertices, geometry.indices);
}

void DrawListPlayer::Draw(const TextCommand& text) {
  runs_.clear();
  text_.AppendQuads(text, backend_.pixelScale(), runs_);
  for (const QuadCommand& run : runs_) Draw(run);
}

void DrawListPlayer::Draw(const PushClipCommand& clip) {
  clips_.push_back(clips_.empty() ? clip.rect : Intersect(clips_.back(), clip.rect));
  backend_.SetClip(clips_.back());
}

void DrawListPlayer::Draw(const PopClipCommand&) {
  if (clips_.empty()) {
    Log::Warning("Render: PopClip without a matching PushClip");
    return;
  }
  clips_.pop_back();
  backend_.SetClip(clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()));
}

}  // namespace engine
