/*
 * Shakes an object by placing it at its resting position plus a random offset that shrinks as the
 * duration runs out. Start picks the target, Shake resets the clock and the strength, and Update
 * does the moving.
 */
#include "services/ShakeObject.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

bool ShakeObject::stop = false;
engine::Ref<engine::Object> ShakeObject::tr;
float ShakeObject::elapsed = 0;
float ShakeObject::i_Duration = 0;
float ShakeObject::i_Power = 0;
float ShakeObject::percentComplete = 1;
ShakeMode ShakeObject::i_Mode = ShakeMode::XY;
engine::Vec3 ShakeObject::originalPos;

namespace {

// The offset with the components the mode excludes set to zero; nothing for
// a value outside the modes.
bool KeepAxes(ShakeMode mode, engine::Vec3& offset) {
  bool x = false, y = false, z = false;
  switch (mode) {
    case ShakeMode::onlyX:
      x = true;
      break;
    case ShakeMode::onlyY:
      y = true;
      break;
    case ShakeMode::onlyZ:
      z = true;
      break;
    case ShakeMode::XY:
      x = y = true;
      break;
    case ShakeMode::XZ:
      x = z = true;
      break;
    case ShakeMode::XYZ:
      x = y = z = true;
      break;
    default:
      return false;
  }
  offset = {x ? offset.x : 0, y ? offset.y : 0, z ? offset.z : 0};
  return true;
}

}  // namespace

void ShakeObject::Start() {
  // A shake still running on another object ends with that object at rest,
  // so this one never jumps to someone else's resting place.
  if (elapsed < i_Duration) {
    if (auto running = tr) running->transform().localPosition = originalPos;
    // Marks the old shake as over, so that Update does not carry it on with the new target.
    elapsed = i_Duration;
  }
  stop = false;
  percentComplete = 1;
  tr = object().ref();
}

void ShakeObject::Shake() {
  Shake(Duration, Power, ShakeMode::XY);
}

void ShakeObject::Shake(float duration, float power) {
  Shake(duration, power, ShakeMode::XYZ);
}

void ShakeObject::Shake(float duration, float power, ShakeMode mode) {
  stop = false;
  // Reading the position in mid-shake would take the current random offset into the resting place,
  // and the object would drift with repeated shakes.
  if (percentComplete == 1) {
    if (auto target = tr) originalPos = target->transform().localPosition;
  }
  i_Mode = mode;
  elapsed = 0;
  i_Duration = duration;
  i_Power = power;
}

void ShakeObject::Update() {
  // A duration of zero or less also returns here, so the division below never sees it.
  if (elapsed >= i_Duration) return;
  elapsed += scene().time().deltaTime;
  percentComplete = std::clamp(elapsed / i_Duration, 0.0f, 1.0f);
  // With a power of 2 and a quarter of the duration gone, the offset stays within 1.5 of the
  // resting place. At the end the factor is 0 and the object lands exactly on originalPos.
  engine::Vec3 offset = scene().random().InsideUnitSphere() * (i_Power * (1 - percentComplete));
  auto target = tr;
  if (stop) {
    if (target) target->transform().localPosition = originalPos;
    elapsed = 1;
    return;
  }
  if (target && KeepAxes(i_Mode, offset)) target->transform().localPosition = originalPos + offset;
}
