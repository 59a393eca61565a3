#pragma once
// Conversions between the engine's value types and Box2D's. Bridge internal.
#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}
inline float ToRadians(float degrees) {
  return degrees * kDegToRad;
}
inline float ToDegrees(float radians) {
  return radians / kDegToRad;
}

}  // namespace engine
