#pragma once
// The one seeded source of randomness: a given seed repeats a run exactly.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // A draw of the whole generator: the seed of a source of its own.
  uint64_t NextSeed() { return engine_(); }

  // Uniform on [a, b); returns a when b <= a.
  int Range(int a, int b);
  // Uniform on [a, b] (either order).
  float Range(float a, float b);
  float Value() { return Range(0.0f, 1.0f); }
  // A uniformly random point inside the unit ball.
  Vec3 InsideUnitSphere();

  static Random& Current();

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
