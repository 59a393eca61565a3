/*
 * Moves a decoration by game time, not wall time.
 */
#include "Drift.h"

#include "Layout.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace busy {

void Drift::Update() {
  engine::Vec3& at = transform().localPosition;
  at.y -= fallSpeed * scene().time().deltaTime;
  // Adding the rise keeps the overshoot: -6.61 becomes 6.59.
  if (at.y < kDecorationBottom) at.y += kDecorationRise;
}

}  // namespace busy
