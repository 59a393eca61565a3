/*
 * Keeps the books for shots from launch to end. FixedUpdate launches volleys, and each Shot calls
 * back through Hit or Left, which take it out of inFlight and into one other count, so launched
 * equals converted + destroyedOnHit + leftTop + inFlight. stuck also includes the arrows placed
 * while the scene is built.
 */
#include "Volleys.h"

#include <cmath>

#include "Layout.h"
#include "Shot.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace busy {

void Volleys::Stick(engine::Object& arrow, float degrees) {
  const float a = degrees * kRadiansPerDegree;
  arrow.transform().SetParent(target, false);
  arrow.transform().localPosition = {std::cos(a) * kArrowCentreRadius,
                                     std::sin(a) * kArrowCentreRadius, 0};
  arrow.transform().localRotation = degrees + 90;  // the long side points at the centre
  if (auto* body = arrow.GetComponent<engine::RigidBody2D>()) {
    // A converted shot arrives dynamic; as a kinematic body it no longer answers to gravity or
    // impacts.
    body->SetBodyType(engine::BodyType::Kinematic);
    body->SnapToTransform();
  }
  ++tally_.stuck;
}

void Volleys::Hit(Shot& shot) {
  --tally_.inFlight;
  engine::Object* on = target.get();
  if (on && tally_.stuck < kSlots) {
    // Measured in the target's frame, the angle allows for its turn: a shot straight below a
    // target turned 30 degrees sticks at -120.
    const engine::Vec2 at = on->transform().InverseTransformPoint(shot.transform().position().xy());
    Stick(shot.object(), AngleDegrees(at.x, at.y));
    ++tally_.converted;
  } else {
    scene().Destroy(shot.object().ref());
    ++tally_.destroyedOnHit;
  }
}

void Volleys::Left(Shot& shot) {
  --tally_.inFlight;
  ++tally_.leftTop;
  scene().Destroy(shot.object().ref());
}

void Volleys::FixedUpdate() {
  if (tally_.steps++ % kStepsBetweenVolleys != 0) return;
  for (float x : kVolleyX) Launch(x);
}

void Volleys::Launch(float x) {
  auto shot = scene().CreateObject("Shot");
  shot->transform().localPosition = {x, kLaunchY, 0};
  auto& body = shot->AddComponent<engine::RigidBody2D>();
  body.SetBullet(true);
  shot->AddComponent<engine::BoxCollider2D>().SetSize({kArrowWidth, kArrowLength});
  if (arrowSprite) shot->AddComponent<engine::SpriteRenderer>().sprite = arrowSprite;
  shot->AddComponent<Shot>().volleys = ref<Volleys>();
  // Scaling by mass makes the launch speed 16 m/s whatever the mass.
  body.AddImpulse({0, body.mass() * kLaunchSpeed});
  ++tally_.launched;
  ++tally_.inFlight;
}

}  // namespace busy
