#pragma once
// The outline of a glyph: its coverage grown by a radius, from the glyph's
// contour flattened into segments. Antialiased by the distance of each pixel
// centre to the contour, so outlines stay smooth at any size.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ContourSegment {
  Vec2 a, b;  // pixels of the bitmap, y down
};

// `fill` is the glyph's coverage in a width x height bitmap with room for the
// radius on every side; `contour` is its outline in the same pixels. Pixels
// the glyph touches are fully covered; outside, coverage falls from 1 to 0
// over the pixel at `radius` from the contour.
std::vector<uint8_t> StrokeGlyph(const std::vector<uint8_t>& fill, int width, int height,
                                 const std::vector<ContourSegment>& contour, float radius);

}  // namespace engine
