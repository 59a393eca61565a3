/*
 * Evaluates easing curves by formula; the input is clamped to 0..1, and each curve runs from 0 to
 * 1.
 */
#include "engine/anim/Ease.h"

#include "engine/core/Math.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::OutBack: {
      constexpr float kOvershoot = 1.70158f;
      const float u = t - 1;
      // At t = 0.5, u is -0.5 and the result about 1.088, past the target before it settles.
      return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
    }
    case Ease::Step:
      return t < 1 ? 0.0f : 1.0f;
  }
  return t;
}

}  // namespace engine
