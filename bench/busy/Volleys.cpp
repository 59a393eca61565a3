/*
 * Takes shots from launch to their end. FixedUpdate launches them with a reference back to this
 * component, through which a Shot calls Hit or Left, and either one takes it out of inFlight.
 * Stick serves both starting arrows and converted shots, and the stuck count doubles as the next
 * slot's number.
 */
#include "Volleys.h"

#include <cmath>

#include "Shot.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace busy {

namespace {
constexpr float kArrowLength = 1.0f;
constexpr float kArrowWidth = 0.06f;
// An arrow reaches from 1.4 to 2.4 m, so its inner end lies 0.2 m inside the 1.6 m target.
constexpr float kArrowCentreRadius = 1.9f;
constexpr float kSlotDegrees = 6;
constexpr float kLaunchY = -4.5f;
constexpr float kLaunchSpeed = 16;
constexpr float kVolleyX[] = {-2.8f, -1.0f, 0.0f, 1.0f, 2.8f};
}  // namespace

void Volleys::Stick(engine::Object& arrow) {
  const float degrees = static_cast<float>(tally_.stuck) * kSlotDegrees;
  const float a = degrees * engine::kDegToRad;
  arrow.transform().SetParent(target, false);
  arrow.transform().localPosition = {std::cos(a) * kArrowCentreRadius,
                                     std::sin(a) * kArrowCentreRadius, 0};
  arrow.transform().localRotation = degrees + 90;  // the long side points at the centre
  if (auto* body = arrow.GetComponent<engine::RigidBody2D>()) {
    body->SetBodyType(engine::BodyType::Kinematic);
    body->SnapToTransform();
  }
  ++tally_.stuck;
}

void Volleys::Hit(Shot& shot) {
  --tally_.inFlight;
  if (tally_.stuck < kSlots) {
    Stick(shot.object());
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
  // The test sees the count before the increment, so steps 1, 51 and 101 launch; 1100 steps make
  // 22 volleys.
  if (tally_.steps++ % kStepsBetweenVolleys != 0) return;
  for (float x : kVolleyX) Launch(x);
}

void Volleys::Launch(float x) {
  auto shot = scene().CreateObject("Shot");
  shot->transform().localPosition = {x, kLaunchY, 0};
  auto& body = shot->AddComponent<engine::RigidBody2D>();
  shot->AddComponent<engine::BoxCollider2D>().SetSize({kArrowWidth, kArrowLength});
  if (arrowSprite) shot->AddComponent<engine::SpriteRenderer>().sprite = arrowSprite;
  shot->AddComponent<Shot>().volleys = ref<Volleys>();
  // Scaling by mass gives 16 m/s whatever the box weighs.
  body.AddImpulse({0, body.mass() * kLaunchSpeed});
  ++tally_.launched;
  ++tally_.inFlight;
}

}  // namespace busy
