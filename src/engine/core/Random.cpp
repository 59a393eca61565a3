#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Scene.h"

namespace engine {

// The generator's numbers are mapped to ranges here rather than by the standard
// distributions, whose results differ between standard libraries: a seed must
// give the same run on the desktop and in the browser.

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Draws past the last whole multiple of `span` are redrawn, so no value is favoured.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(a + static_cast<int64_t>(draw % span));
}

float Random::Range(float a, float b) {
  if (a > b) std::swap(a, b);
  if (a == b) return a;
  // 53 random bits over 2^53 - 1 steps: both ends can come up.
  constexpr double kSteps = 9007199254740991.0;
  const double unit = static_cast<double>(engine_() >> 11) / kSteps;
  const double value = a + (static_cast<double>(b) - a) * unit;
  return std::clamp(static_cast<float>(value), a, b);
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

Random& Random::Current() {
  static Random fallback;
  Scene* scene = Scene::Current();
  return scene ? scene->random() : fallback;
}

}  // namespace engine
