/*
 * Throws the pieces of a target apart by switching on their physics and pushing them.
 */
#include "game/ShotTarget.h"

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody2D.h"

void ShotTarget::shot() {
  auto& random = scene().random();
  for (const auto& part : targetsPart) {
    auto body = part;
    if (!body) continue;
    const float r1 = random.Range(1.0f, 2.0f);
    const float r2 = random.Range(-100.0f, 100.0f);
    body->SetSimulated(true);
    // With force 100 and r1 1.5 the upward push is 150; the sign of r2 decides the side.
    body->AddForce({r2 * forcex, r1 * force});
  }
}

const engine::OperationTable& ShotTarget::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<ShotTarget>(
      {{"shot", Op(&ShotTarget::shot)}, {"DalayShot", Op(&ShotTarget::DalayShot)}},
      &Component::Operations());
  return table;
}
