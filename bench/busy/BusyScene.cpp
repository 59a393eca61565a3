/*
 * Builds the benchmark scene: a camera, a turning target with its coins, and the component that
 * fires the shots. Coins and starting arrows are children of the target, so a single animated
 * rotation carries them all. Without drawing, the same bodies are made with null sprites, so both
 * kinds of run simulate the same physics. The tally it returns is a member of the Volleys
 * component, which goes on updating it as the scene runs.
 */
#include "BusyScene.h"

#include <cmath>

#include "Shot.h"
#include "Volleys.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"

namespace busy {

namespace {

using namespace engine;

constexpr float kTargetRadius = 1.6f;
constexpr Vec3 kTargetAt{0, 2.2f, 0};
constexpr float kTurnSeconds = 3;  // 120 degrees a second
constexpr float kCoinRadius = 0.2f;
constexpr float kCoinRing = 2.6f;
constexpr int kCoins = 10;

struct Looks {
  SpritePtr target, arrow, coin;
};

Looks MakeLooks() {
  // At 100 px to the metre the 1.6 m radius becomes 160 px, so the picture is 320 x 320.
  const float targetPx = kTargetRadius * 100;
  return {Sprite::Paint(
              {{2 * targetPx, 2 * targetPx}},
              [targetPx](Painter& p) {
                p.Fill(Shape::Circle({targetPx, targetPx}, targetPx - 1), Color::Rgb(0xB07A48));
              }),
          Sprite::Paint({{6, 100}},
                        [](Painter& p) {
                          p.Fill(Shape::Box({0, 0, 6, 100}, 2), Color::Rgb(0xE8E0D0));
                        }),
          Sprite::Paint({{40, 40}}, [](Painter& p) {
            p.Fill(Shape::Circle({20, 20}, 19), Color::Rgb(0xF0C040));
          })};
}

void AddSprite(Object& object, const SpritePtr& sprite) {
  if (sprite) object.AddComponent<SpriteRenderer>().sprite = sprite;
}

Ref<Object> MakeArrow(Scene& scene, const SpritePtr& sprite) {
  auto arrow = scene.CreateObject("Stuck");
  arrow->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
  arrow->AddComponent<BoxCollider2D>().SetSize({0.06f, 1.0f});
  AddSprite(*arrow, sprite);
  return arrow;
}

}  // namespace

const Tally& Build(Scene& scene, bool drawn) {
  // A 0.01 s frame is half a step, so 2200 frames give the 1100 steps in kExpected.
  scene.time().fixedDeltaTime = scene.time().physicsDeltaTime = kStepSeconds;
  const Looks looks = drawn ? MakeLooks() : Looks{};
  Scene::BuildScope scope(scene);
  scene.CreateObject("Camera")->AddComponent<Camera>();

  auto target = scene.CreateObject("Target");
  target->tag = "Wall";
  target->transform().localPosition = kTargetAt;
  target->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
  target->AddComponent<CircleCollider2D>().SetRadius(kTargetRadius);
  AddSprite(*target, looks.target);
  auto& turn = target->AddComponent<Animator>();
  // The last key is a full turn, so the loop restarts without a jump.
  turn.AddState(Clip("Turn", kTurnSeconds).Loop().Rotation("", {{0, 0}, {kTurnSeconds, 360}}));
  turn.SetDefaultState("Turn");

  for (int i = 0; i < kCoins; ++i) {
    auto coin = scene.CreateObject("Coin", target);
    // Coins sit at 3, 39 and so on to 327 degrees, each halfway between two 6 degree arrow slots.
    const float a = (3.0f + 36.0f * static_cast<float>(i)) * kDegToRad;
    coin->transform().localPosition = {std::cos(a) * kCoinRing, std::sin(a) * kCoinRing, 0};
    coin->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
    auto& shape = coin->AddComponent<CircleCollider2D>();
    shape.SetRadius(kCoinRadius);
    shape.SetTrigger(true);
    AddSprite(*coin, looks.coin);
  }

  auto& volleys = scene.CreateObject("Volleys")->AddComponent<Volleys>();
  volleys.target = target;
  volleys.arrowSprite = looks.arrow;
  // Stick parents to volleys.target, so that is set first. The 55 arrows fill 0 to 324 degrees and
  // leave five slots.
  for (int i = 0; i < Volleys::kStuckAtStart; ++i) volleys.Stick(*MakeArrow(scene, looks.arrow));
  return volleys.tally();
}

}  // namespace busy
