#include "engine/core/Random.h"

#include "engine/core/Scene.h"

namespace engine {

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Computed in 64 bits so that a range spanning the whole int space works.
  std::uniform_int_distribution<int64_t> d(a, static_cast<int64_t>(b) - 1);
  return static_cast<int>(d(engine_));
}

float Random::Range(float a, float b) {
  if (a > b) std::swap(a, b);
  if (a == b) return a;
  // uniform_real_distribution is half-open; widen by one ulp so b is reachable.
  std::uniform_real_distribution<double> d(a, std::nextafter(static_cast<double>(b), b + 1.0));
  return std::min(static_cast<float>(d(engine_)), b);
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
