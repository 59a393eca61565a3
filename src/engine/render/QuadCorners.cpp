/*
 * Turns a textured quad into four corners on the output. The source is rounded to whole texels and
 * divided by the texture size to give uv, while the destination goes through the letterbox and is
 * then turned about its pivot. Flips swap only uv values, so positions and their order stay the
 * same.
 */
#include "engine/render/QuadCorners.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Rect SourceTexels(Rect source) {
  return {std::round(source.x), std::round(source.y), std::max(1.0f, std::round(source.w)),
          std::max(1.0f, std::round(source.h))};
}

std::array<QuadCorner, 4> QuadCorners(const TexturedQuad& quad, const Letterbox& box,
                                      Vec2 textureSize) {
  const Rect texels = SourceTexels(quad.source);
  // At least 1, so an empty texture size can't cause a division by zero.
  const float w = std::max(1.0f, textureSize.x), h = std::max(1.0f, textureSize.y);
  float u0 = texels.x / w, u1 = (texels.x + texels.w) / w;
  float v0 = texels.y / h, v1 = (texels.y + texels.h) / h;
  if (quad.flipX) std::swap(u0, u1);
  if (quad.flipY) std::swap(v0, v1);
  const Rect d = box.ToOutput(quad.dest);
  const Vec2 pivot{d.x + d.w * quad.pivot.x, d.y + d.h * quad.pivot.y};
  const float radians = quad.rotation * kPi / 180;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  // With y down, 90 degrees takes the offset (1, 0) to (0, 1): clockwise on screen.
  const auto corner = [&](float x, float y, float u, float v) {
    const float dx = x - pivot.x, dy = y - pivot.y;
    return QuadCorner{{pivot.x + cosine * dx - sine * dy, pivot.y + sine * dx + cosine * dy},
                      {u, v}};
  };
  return {corner(d.x, d.y, u0, v0), corner(d.x + d.w, d.y, u1, v0),
          corner(d.x + d.w, d.y + d.h, u1, v1), corner(d.x, d.y + d.h, u0, v1)};
}

}  // namespace engine
