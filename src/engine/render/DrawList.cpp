/*
 * Records drawing commands in call order and converts points between world units and logical
 * pixels. The sprite helpers work out source and destination rectangles or a triangle fan, then
 * hand over to Quad or Geometry, which drop commands that would draw nothing. Nothing is drawn
 * here; order in the list is the stacking order.
 */
#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

Vec2 ScreenView::WorldToScreen(Vec2 world) const {
  return {screenSize.x / 2 + (world.x - center.x) * pixelsPerUnit,
          screenSize.y / 2 - (world.y - center.y) * pixelsPerUnit};
}

Vec2 ScreenView::ScreenToWorld(Vec2 screen) const {
  return {center.x + (screen.x - screenSize.x / 2) / pixelsPerUnit,
          center.y - (screen.y - screenSize.y / 2) / pixelsPerUnit};
}

void DrawList::Quad(QuadCommand quad) {
  if (!quad.sprite) return;
  commands_.emplace_back(std::move(quad));
}

void DrawList::DrawSprite(const SpritePtr& sprite, Rect dest, Color tint) {
  Quad({.sprite = sprite, .dest = dest, .tint = tint});
}

void DrawList::DrawSpriteFilled(const SpritePtr& sprite, Rect dest, FillFrom from, float amount,
                                Color tint) {
  amount = Clamp01(amount);
  // The sprite is tested here, before its size is read; the later test in Quad would come too
  // late.
  if (!sprite || amount <= 0) return;
  const float w = float(sprite->width()), h = float(sprite->height());
  Rect source{0, 0, w, h};
  switch (from) {
    case FillFrom::Left:
      source.w = w * amount;
      dest.w *= amount;
      break;
    case FillFrom::Right:
      source.x = w * (1 - amount);
      source.w = w * amount;
      // The shift needs the full width, so it comes before the width shrinks. With amount 0.25 and
      // dest 100 wide at x 0, the part lands at x 75, 25 wide.
      dest.x += dest.w * (1 - amount);
      dest.w *= amount;
      break;
    case FillFrom::Top:
      source.h = h * amount;
      dest.h *= amount;
      break;
    case FillFrom::Bottom:
      source.y = h * (1 - amount);
      source.h = h * amount;
      dest.y += dest.h * (1 - amount);
      dest.h *= amount;
      break;
  }
  Quad({.sprite = sprite, .source = source, .dest = dest, .tint = tint});
}

namespace {

// The point where a ray from the centre at `degrees` (clockwise from the top)
// leaves the unit square [0,1]^2.
Vec2 SquareEdgePoint(float degrees) {
  const float r = degrees * kDegToRad;
  const Vec2 dir{std::sin(r), -std::cos(r)};
  // Stretches the direction until its longer component reaches half the side. At 45 degrees both
  // components are about 0.707 in size, so reach is 0.707 and the point is the top-right corner
  // (1, 0).
  const float reach = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
  return {0.5f + dir.x * reach, 0.5f + dir.y * reach};
}

}  // namespace

void DrawList::DrawSpriteRadial(const SpritePtr& sprite, Rect dest, float amount, Color tint,
                                bool clockwise) {
  amount = Clamp01(amount);
  if (amount <= 0) return;
  // A fan around the centre, with a vertex at every corner the sweep passes,
  // so the square's edges stay straight.
  const float sweep = 360 * amount;
  std::vector<float> angles{0};
  // Half a turn gives the angles 0, 45, 135 and 180. The strict comparison keeps a sweep that ends
  // on a corner from adding it twice.
  for (float corner = 45; corner < sweep; corner += 90) angles.push_back(corner);
  angles.push_back(sweep);
  GeometryCommand fan{.sprite = sprite};
  auto vertexAt = [&](Vec2 uv) {
    return Vertex{{dest.x + uv.x * dest.w, dest.y + uv.y * dest.h}, tint, uv};
  };
  fan.vertices.push_back(vertexAt({0.5f, 0.5f}));
  for (float a : angles) {
    Vec2 uv = SquareEdgePoint(a);
    // Mirroring uv before vertexAt moves position and texture together, so the sweep turns the
    // other way while the picture stays unflipped.
    if (!clockwise) uv.x = 1 - uv.x;
    fan.vertices.push_back(vertexAt(uv));
  }
  // Vertex 0 is the centre; four edge points make three triangles.
  for (int i = 1; i + 1 < int(fan.vertices.size()); ++i) {
    fan.indices.insert(fan.indices.end(), {0, i, i + 1});
  }
  Geometry(std::move(fan));
}

void DrawList::FillRect(Rect rect, Color color) {
  commands_.emplace_back(RectCommand{rect, color});
}

void DrawList::Geometry(GeometryCommand geometry) {
  if (geometry.indices.empty()) return;
  commands_.emplace_back(std::move(geometry));
}

void DrawList::Text(std::string_view text, Rect box, const TextStyle& style, Color color) {
  if (text.empty()) return;
  commands_.emplace_back(TextCommand{std::string(text), box, style, color});
}

void DrawList::PushClip(Rect rect) {
  commands_.emplace_back(PushClipCommand{rect});
}

void DrawList::PopClip() {
  commands_.emplace_back(PopClipCommand{});
}

}  // namespace engine
