#pragma once
// Light hinting, vertically only: a font's flat tops and bottoms (baseline,
// x-height, cap height, ascender, descender) land on whole pixels at every
// size, and heights between them are scaled to fit. Horizontal edges stay
// crisp at small sizes, while advances, and so every measured width, stay
// exactly the font's.
#include <vector>

namespace engine {

class VerticalHints {
 public:
  // A zone's height in font units and the whole pixels it lands on.
  struct Knot {
    float units, pixels;
  };

  VerticalHints() = default;
  // Heights of the font's zones in font units, y up, in any order; the
  // baseline (0) is always one.
  explicit VerticalHints(std::vector<int> zones);

  // The zones at `scale` pixels a font unit, lowest first. A zone that would
  // round onto the pixel of its neighbour nearer the baseline is left out.
  std::vector<Knot> KnotsAt(float scale) const;
  // Height `y` (font units, y up) in pixels, between the knots.
  static float Pixels(const std::vector<Knot>& knots, float y, float scale);

 private:
  std::vector<int> above_;  // ascending from the baseline
  std::vector<int> below_;  // descending from the baseline
};

}  // namespace engine
