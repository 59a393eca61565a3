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
// Extra clearance around a stuck arrow, in degrees.
constexpr float kMarginDegrees = 1.5f;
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

// How a shot fired now would fly, step by step. The tap fires in this
// frame's update, after its physics steps; every later step moves the arrow
// a whole step's distance. Stuck arrows are moved in a step towards where
// the target's animation put them in the frame before.
struct Flight {
  std::vector<float>
      sampleTimes;         // seconds from now of the target's pose while the tip is in the ring
  float landingTime = 0;   // seconds from now of the pose the arrow sticks in
  float halfWidthDeg = 0;  // angular half-width of two shafts side by side, with margin
};

std::optional<Flight> PlanFlight(const LevelController& level, BulletController& arrow) {
  auto center = level.Center;
  if (!center) return std::nullopt;
  auto* wall = center->GetComponentInChildren<engine::CircleCollider2D>();
  auto* body = arrow.object().GetComponent<engine::RigidBody2D>();
  auto* shaft = arrow.object().GetComponent<engine::BoxCollider2D>();
  if (!wall || !body || !shaft || body->mass() <= 0 || arrow.buletSpeed <= 0) return std::nullopt;
  const engine::Scene& scene = center->scene();
  const double fixed = scene.time().physicsDeltaTime;
  const double frame = scene.time().deltaTime > 0 ? scene.time().deltaTime : 0.01;
  const float radius = wall->radius() * wall->transform().lossyScale().x;
  const float length = shaft->size().y;
  const float tipY = arrow.transform().position().y + shaft->offset().y + length / 2;
  const float distance = (center->transform().position().y - radius) - tipY;
  const double perStep = arrow.buletSpeed / body->mass() * fixed;
  if (distance <= 0 || perStep <= 0) return std::nullopt;
  const int contactStep = static_cast<int>(std::ceil(distance / perStep));
  // The first step during which the tip enters the ring of stuck shafts.
  const int bandStep = std::max(1, static_cast<int>(std::floor((distance - length) / perStep)) + 1);

  // The times of the moving steps, frame by frame as the scene runs them.
  std::vector<double> stepTimes;
  double backlog = scene.physicsStepBacklog() + frame, t = frame;
  while (backlog >= fixed - 1e-6) backlog -= fixed;  // the firing frame's own steps
  while (static_cast<int>(stepTimes.size()) < contactStep) {
    t += frame;
    backlog += frame;
    while (backlog >= fixed - 1e-6 && static_cast<int>(stepTimes.size()) < contactStep) {
      backlog -= fixed;
      stepTimes.push_back(t);
    }
  }
  Flight f;
  for (int k = bandStep; k <= contactStep; ++k) {
    const double poseAt = stepTimes[static_cast<size_t>(k - 1)] - frame;
    f.sampleTimes.push_back(static_cast<float>(poseAt - fixed));
    f.sampleTimes.push_back(static_cast<float>(poseAt - fixed / 2));
    f.sampleTimes.push_back(static_cast<float>(poseAt));
  }
  f.landingTime = static_cast<float>(stepTimes.back() - frame);
  const float halfWidth = shaft->size().x;  // own half plus a stuck one's half
  f.halfWidthDeg = std::asin(std::min(1.0f, halfWidth / radius)) * kRadToDeg + kMarginDegrees;
  return f;
}

}  // namespace

bool AutoPlayer::ShotIsSafe(const GameController& game) {
  auto level = game.level;
  if (!game.IsPlaing || !level || level->PushedBullets >= level->BulletAmount) return false;
  auto arrow = level->CurBullet;
  if (!arrow || level->ArrowsInFlight() > 0) return false;
  auto center = level->Center;
  auto* animator = center ? center->GetComponent<engine::Animator>() : nullptr;
  const auto flight = PlanFlight(*level, *arrow);
  if (!animator || !flight) return false;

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
    return parentRotation + animator->PredictRotation("", std::max(0.0f, ahead));
  };

  // No stuck shaft may cross the arrow's path while its tip is in the ring.
  for (float ahead : flight->sampleTimes) {
    const float rotation = worldRotation(ahead);
    for (float angle : stuck) {
      if (std::abs(Wrap(angle + rotation + 90.0f)) < flight->halfWidthDeg) return false;
    }
  }
  if (stuck.empty() || now - waitingSince_ > kPatienceSeconds) {
    waitingSince_ = -1;
    return true;
  }

  // Prefer a landing with room on both sides, so that the last arrows of the
  // quiver still find a place.
  const float landing = Wrap(-90.0f - worldRotation(flight->landingTime));
  std::sort(stuck.begin(), stuck.end());
  float widest = 0;
  for (size_t i = 0; i < stuck.size(); ++i) {
    const float to = i + 1 < stuck.size() ? stuck[i + 1] : stuck[0] + 360.0f;
    widest = std::max(widest, to - stuck[i]);
  }
  float clearance = 360;
  for (float angle : stuck) clearance = std::min(clearance, std::abs(Wrap(landing - angle)));
  const float wanted =
      std::max(2 * flight->halfWidthDeg, std::min(widest * kRoomShare, kRoomyDegrees));
  if (clearance < wanted) return false;
  waitingSince_ = -1;
  return true;
}
