/*
 * Turns a font's zone heights into knots that pair font units with whole pixels, then maps other
 * heights between them. KnotsAt builds the list for one scale, and Pixels needs it in that
 * ascending order.
 */
#include "engine/render/VerticalHints.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

VerticalHints::VerticalHints(std::vector<int> zones) {
  // A zone of 0 goes to below_ and is removed at the end, since KnotsAt adds the baseline itself.
  for (const int zone : zones) (zone > 0 ? above_ : below_).push_back(zone);
  std::sort(above_.begin(), above_.end());
  std::sort(below_.begin(), below_.end(), std::greater<>());
  above_.erase(std::unique(above_.begin(), above_.end()), above_.end());
  below_.erase(std::unique(below_.begin(), below_.end()), below_.end());
  below_.erase(std::remove(below_.begin(), below_.end(), 0), below_.end());
}

std::vector<VerticalHints::Knot> VerticalHints::KnotsAt(float scale) const {
  std::vector<Knot> knots;
  float last = 0;
  for (const int zone : below_) {
    const float pixels = std::round(float(zone) * scale);
    if (pixels < last) knots.push_back({float(zone), last = pixels});
  }
  std::reverse(knots.begin(), knots.end());
  knots.push_back({0, 0});
  last = 0;
  for (const int zone : above_) {
    const float pixels = std::round(float(zone) * scale);
    // At scale 0.01, zones 1000 and 1040 both round to 10, so only 1000 is kept and pixels rise
    // strictly.
    if (pixels > last) knots.push_back({float(zone), last = pixels});
  }
  return knots;
}

float VerticalHints::Pixels(const std::vector<Knot>& knots, float y, float scale) {
  if (knots.empty()) return y * scale;
  if (y <= knots.front().units) return knots.front().pixels + (y - knots.front().units) * scale;
  if (y >= knots.back().units) return knots.back().pixels + (y - knots.back().units) * scale;
  // The range checks above guarantee a knot on both sides of `y`.
  const auto above = std::upper_bound(knots.begin(), knots.end(), y,
                                      [](float v, const Knot& k) { return v < k.units; });
  const Knot& a = *(above - 1);
  const Knot& b = *above;
  return a.pixels + (y - a.units) * (b.pixels - a.pixels) / (b.units - a.units);
}

}  // namespace engine
