/*
 * Grows a glyph's coverage by a radius: each contour segment lowers a per-pixel distance map,
 * whose distances then become coverage bytes.
 */
#include "engine/render/GlyphStroke.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float DistanceToSegment(Vec2 p, const ContourSegment& s) {
  const float dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const float lengthSquared = dx * dx + dy * dy;
  float t = 0;
  // A segment of zero length keeps t at 0, so the distance is taken to its point without dividing
  // by zero.
  if (lengthSquared > 0)
    t = std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / lengthSquared, 0.0f, 1.0f);
  const float ex = p.x - (s.a.x + t * dx), ey = p.y - (s.a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

std::vector<uint8_t> StrokeGlyph(const std::vector<uint8_t>& fill, int width, int height,
                                 const std::vector<ContourSegment>& contour, float radius) {
  // Each segment only touches the pixels within reach of it.
  const float reach = radius + 1;
  // Starting at `reach` leaves pixels that no segment comes near with a distance whose coverage
  // clamps to 0.
  std::vector<float> nearest(size_t(width) * size_t(height), reach);
  for (const ContourSegment& s : contour) {
    const int x0 = std::max(0, int(std::floor(std::min(s.a.x, s.b.x) - reach)));
    const int x1 = std::min(width - 1, int(std::ceil(std::max(s.a.x, s.b.x) + reach)));
    const int y0 = std::max(0, int(std::floor(std::min(s.a.y, s.b.y) - reach)));
    const int y1 = std::min(height - 1, int(std::ceil(std::max(s.a.y, s.b.y) + reach)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        float& d = nearest[size_t(y) * size_t(width) + size_t(x)];
        d = std::min(d, DistanceToSegment({float(x) + 0.5f, float(y) + 0.5f}, s));
      }
    }
  }
  std::vector<uint8_t> stroke(nearest.size());
  for (size_t i = 0; i < stroke.size(); ++i) {
    // With radius 2, a centre 1.5 away gets 1, one at 2 gets 0.5 and one at 2.5 gets 0. Filled
    // pixels skip this because the distance has no sign: deep inside a thick stem it would give 0
    // too.
    const float coverage = fill[i] > 0 ? 1.0f : std::clamp(radius + 0.5f - nearest[i], 0.0f, 1.0f);
    stroke[i] = uint8_t(std::lround(coverage * 255));
  }
  return stroke;
}

}  // namespace engine
