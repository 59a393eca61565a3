/*
 * Assembles the benchmark scene and hands back the tally that its Volleys component keeps. Build
 * paints one set of sprites and shares them among the objects, and creates the target before the
 * coins and arrows that become its children. Undrawn, the sprites stay null and no sprite
 * renderers or labels are added, while bodies, colliders and motion are set up the same. From then
 * on Volleys launches and sticks shots, Drift moves the decorations and an Animator turns the
 * target.
 */
#include "BusyScene.h"

#include <cmath>
#include <string>

#include "Drift.h"
#include "FrameLabel.h"
#include "Layout.h"
#include "Volleys.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIBuild.h"

namespace busy {

namespace {

using namespace engine;

constexpr float kPixelsPerMetre = 100;
// One full turn takes 360 / 120 = 3 seconds.
constexpr float kTurnSeconds = 360 / kTurnDegreesPerSecond;

// Left all null when nothing is to be drawn; AddSprite then adds no renderer.
struct Looks {
  SpritePtr target, arrow, coin, decoration;
};

// The circle's radius is a pixel less than half the sprite, so its edge stays inside: the 320 px
// target gets radius 159.
SpritePtr Disc(float diameterPx, Color color) {
  const float r = diameterPx / 2;
  return Sprite::Paint({{diameterPx, diameterPx}}, [r, color](Painter& p) {
    p.Fill(Shape::Circle({r, r}, r - 1), color);
  });
}

Looks MakeLooks() {
  const float arrowW = kArrowWidth * kPixelsPerMetre, arrowL = kArrowLength * kPixelsPerMetre;
  return {Disc(2 * kTargetRadius * kPixelsPerMetre, Color::Rgb(0xB07A48)),
          Sprite::Paint({{arrowW, arrowL}},
                        [=](Painter& p) {
                          p.Fill(Shape::Box({0, 0, arrowW, arrowL}, 2), Color::Rgb(0xE8E0D0));
                        }),
          Disc(2 * kCoinRadius * kPixelsPerMetre, Color::Rgb(0xF0C040)),
          Disc(kDecorationSize * kPixelsPerMetre, Color::Rgb(0x6080C0, 0.4f))};
}

void AddSprite(Object& object, const SpritePtr& sprite, int layer = 0) {
  if (!sprite) return;
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingLayer = layer;
}

// Comes back unplaced: Volleys::Stick must still parent it to the target and set its position and
// rotation.
Ref<Object> MakeArrow(Scene& scene, const SpritePtr& sprite) {
  auto arrow = scene.CreateObject("Stuck");
  arrow->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
  arrow->AddComponent<BoxCollider2D>().SetSize({kArrowWidth, kArrowLength});
  AddSprite(*arrow, sprite);
  return arrow;
}

void AddDecorations(Scene& scene, const SpritePtr& sprite) {
  for (int i = 0; i < kDecorations; ++i) {
    auto disc = scene.CreateObject("Decoration");
    disc->transform().localPosition = {DecorationX(i), DecorationY(i), 0};
    disc->AddComponent<Drift>().fallSpeed = DecorationFall(i);
    AddSprite(*disc, sprite, -1);
  }
}

void AddLabels(Scene& scene) {
  Canvas& canvas = CreateCanvas(scene, "Labels");
  const auto place = [](UIText& text, float top) {
    text.alignment = TextAlign::UpperLeft;
    text.wrap = false;
    RectOf(text.object())->Anchor({0, 0}, {400, 32}, {16, top});
  };
  UIText& counter = CreateText(canvas.object().ref(), "Frame", "frame 0", kLabelSize);
  place(counter, 12);
  scene.CreateObject("FrameLabel")->AddComponent<FrameLabel>().text = counter.ref<UIText>();
  // Starts at 1 because the counter is one of the 20; label 19 lands at 56 + 62 x 18 = 1172 px.
  for (int k = 1; k < kLabels; ++k) {
    UIText& label =
        CreateText(canvas.object().ref(), "Label", "label " + std::to_string(k), kLabelSize);
    place(label, 56 + 62 * static_cast<float>(k - 1));
  }
}

}  // namespace

const Tally& Build(Scene& scene, bool drawn) {
  scene.time().fixedDeltaTime = scene.time().physicsDeltaTime = kStepSeconds;
  const Looks looks = drawn ? MakeLooks() : Looks{};
  Scene::BuildScope scope(scene);
  scene.CreateObject("Camera")->AddComponent<Camera>().SetBackground(Color::Rgb(0x1B2838));
  AddDecorations(scene, looks.decoration);

  auto target = scene.CreateObject("Target");
  target->tag = "Wall";
  target->transform().localPosition = {kTargetX, kTargetY, 0};
  target->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
  target->AddComponent<CircleCollider2D>().SetRadius(kTargetRadius);
  AddSprite(*target, looks.target);
  auto& turn = target->AddComponent<Animator>();
  turn.AddState(Clip("Turn", kTurnSeconds).Loop().Rotation("", {{0, 0}, {kTurnSeconds, 360}}));
  turn.SetDefaultState("Turn");

  for (int i = 0; i < kCoins; ++i) {
    auto coin = scene.CreateObject("Coin", target);
    // Coin centres fall midway between arrow slots (3, 39, ... 327 degrees), and their inner edge,
    // 2.6 - 0.2 = 2.4 m, just meets the arrows' outer ends at 1.9 + 0.5.
    const float a = (kFirstCoinDegrees + kCoinDegrees * static_cast<float>(i)) * kDegToRad;
    coin->transform().localPosition = {std::cos(a) * kCoinRing, std::sin(a) * kCoinRing, 0};
    coin->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
    auto& shape = coin->AddComponent<CircleCollider2D>();
    shape.SetRadius(kCoinRadius);
    shape.SetTrigger(true);
    AddSprite(*coin, looks.coin);
  }

  auto& volleys = scene.CreateObject("Volleys")->AddComponent<Volleys>();
  // Must be set before Stick, which parents each arrow to it.
  volleys.target = target;
  volleys.arrowSprite = looks.arrow;
  // Fills the slots from 0 to 324 degrees, which leaves room for five shots to convert before the
  // limit of 60.
  for (int i = 0; i < kStuckAtStart; ++i) {
    volleys.Stick(*MakeArrow(scene, looks.arrow), static_cast<float>(i) * kSlotDegrees);
  }
  if (drawn) AddLabels(scene);
  return volleys.tally();
}

}  // namespace busy
