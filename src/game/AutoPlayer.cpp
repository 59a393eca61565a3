#include "game/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/BulletController.h"
#include "game/GameController.h"
#include "game/LevelController.h"

namespace {

constexpr float kRadToDeg = 180.0f / engine::kPi;
// From the decision to the arrow's flight: the tap fires in this frame's
// update and the next physics step moves the arrow a whole step at once.
constexpr float kLaunchLatency = 0.0f;
// How far the arrival may be off the estimate (one physics step).
constexpr float kTimingSlack = 0.02f;
// Extra clearance around a stuck arrow, in degrees.
constexpr float kMarginDegrees = 4.0f;
// A landing wants this share of the widest free arc on each side, up to kRoomyDegrees.
constexpr float kRoomShare = 0.35f;
constexpr float kRoomyDegrees = 25.0f;
// After this long without a roomy landing, any safe moment will do.
constexpr double kPatienceSeconds = 2.0;

float Wrap(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees - 180.0f;
}

struct Geometry {
  engine::Vec2 center;
  float radius = 0;
  float flightTime = 0;    // tap to the tip touching the rim
  float bandTime = 0;      // tip inside the ring where stuck shafts stand
  float halfWidthDeg = 0;  // angular half-width of two shafts side by side
};

std::optional<Geometry> Measure(const LevelController& level, BulletController& arrow) {
  auto center = level.Center;
  if (!center) return std::nullopt;
  auto* wall = center->GetComponentInChildren<engine::CircleCollider2D>();
  auto* body = arrow.object().GetComponent<engine::RigidBody2D>();
  auto* shaft = arrow.object().GetComponent<engine::BoxCollider2D>();
  if (!wall || !body || !shaft || body->mass() <= 0 || arrow.buletSpeed <= 0) return std::nullopt;
  Geometry g;
  g.center = center->transform().position().xy();
  g.radius = wall->radius() * wall->transform().lossyScale().x;
  const float length = shaft->size().y;
  const float tipY = arrow.transform().position().y + shaft->offset().y + length / 2;
  const float speed = arrow.buletSpeed / body->mass();
  const float distance = (g.center.y - g.radius) - tipY;
  if (distance <= 0) return std::nullopt;
  g.flightTime = kLaunchLatency + distance / speed;
  g.bandTime = length / speed;
  const float halfWidth = shaft->size().x;  // own half plus a stuck one's half
  g.halfWidthDeg = std::asin(std::min(1.0f, halfWidth / g.radius)) * kRadToDeg + kMarginDegrees;
  return g;
}

bool InFlight(const LevelController& level) {
  for (const auto& made : level.instantBulets) {
    auto object = made;
    if (!object) continue;
    auto* arrow = object->GetComponent<BulletController>();
    auto* body = object->GetComponent<engine::RigidBody2D>();
    if (arrow && body && !arrow->IsFixed && arrow->needCheck && body->simulated()) return true;
  }
  return false;
}

}  // namespace

bool AutoPlayer::ShotIsSafe(const GameController& game) {
  auto level = game.level;
  if (!game.IsPlaing || !level || level->PushedBullets >= level->BulletAmount) return false;
  auto arrow = level->CurBullet;
  if (!arrow || InFlight(*level)) return false;
  auto center = level->Center;
  auto* animator = center ? center->GetComponent<engine::Animator>() : nullptr;
  const auto g = Measure(*level, *arrow);
  if (!animator || !g) return false;

  const double now = center->scene().time().time;
  if (waitingSince_ < 0 || now < waitingSince_) waitingSince_ = now;

  // Where each stuck arrow sits on the target, in the target's own frame.
  std::vector<float> stuck;
  for (const auto& fixed : level->FixedBullets) {
    auto b = fixed;
    if (!b || !b->transform().IsChildOf(*center)) continue;
    const engine::Vec2 local =
        center->transform().InverseTransformPoint(b->transform().position().xy());
    stuck.push_back(std::atan2(local.y, local.x) * kRadToDeg);
  }
  const float parentRotation = center->transform().rotation() - center->transform().localRotation;
  auto worldRotation = [&](float ahead) {
    return parentRotation + animator->PredictRotation("", ahead);
  };

  // No stuck shaft may cross the arrow's path while its tip is in the ring.
  constexpr int kSamples = 8;
  const float from = g->flightTime - g->bandTime - kTimingSlack;
  const float to = g->flightTime + kTimingSlack;
  for (int s = 0; s <= kSamples; ++s) {
    const float ahead = from + (to - from) * static_cast<float>(s) / kSamples;
    const float rotation = worldRotation(std::max(0.0f, ahead));
    for (float angle : stuck) {
      if (std::abs(Wrap(angle + rotation + 90.0f)) < g->halfWidthDeg) return false;
    }
  }
  const float landing = Wrap(-90.0f - worldRotation(g->flightTime));
  if (stuck.empty() || now - waitingSince_ > kPatienceSeconds) {
    waitingSince_ = -1;
    return true;
  }

  // Prefer a landing with room on both sides, so that the last arrows of the
  // quiver still find a place.
  std::sort(stuck.begin(), stuck.end());
  float widest = 0;
  for (size_t i = 0; i < stuck.size(); ++i) {
    const float to = i + 1 < stuck.size() ? stuck[i + 1] : stuck[0] + 360.0f;
    widest = std::max(widest, to - stuck[i]);
  }
  float clearance = 360;
  for (float angle : stuck) clearance = std::min(clearance, std::abs(Wrap(landing - angle)));
  const float wanted = std::max(2 * g->halfWidthDeg, std::min(widest * kRoomShare, kRoomyDegrees));
  if (clearance < wanted) return false;
  waitingSince_ = -1;
  return true;
}
