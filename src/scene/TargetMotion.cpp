/*
 * Defines the animation clips for the target, its shadow, coins and arrows, and the code that
 * switches between them. The Add functions register states on an animator and choose its default;
 * the clip functions return a clip for the caller to add. States are found by name, so the names
 * here must match those that Squash and EndLoadSlide compare and play. ReleaseStuckArrows uses no
 * clip: it hands each arrow to a Tumble with a random speed and spin.
 */
#include "scene/TargetMotion.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "game/BulletController.h"
#include "game/LevelController.h"
#include "game/Tumble.h"

namespace scene {

namespace {

using engine::Clip;
using engine::Color;
using engine::Ease;
using engine::Vec2;

// Shared by the target and its shadow, so that both finish arriving together.
constexpr float kArriveSeconds = 0.42f;

}  // namespace

void AddTargetMotion(engine::Animator& look) {
  look.AddState(Clip("Arrive", kArriveSeconds)
                    .Scale("", {{0, {0.35f, 0.35f}}, {kArriveSeconds, {1, 1}}}, Ease::OutBack));
  // Flattened along the arrow's way, then bulging back, then still.
  look.AddState(
      Clip("Squash", 0.22f)
          .Scale("", {{0, {1.06f, 0.94f}}, {0.08f, {0.97f, 1.03f}}, {0.22f, {1, 1}}}, Ease::Out));
  look.AddState(Clip("Settled", 0.01f).Scale("", {{0, {1, 1}}}));
  look.SetDefaultState("Arrive");
}

void Squash(engine::Animator& look) {
  // Squash starts near full size, so cutting in on an arrival would make a still small picture
  // jump.
  if (look.IsPlaying() && look.currentState() == "Arrive") return;  // let it land first
  look.Play("Squash");
}

// Away from the crossbow, a little past its place on the way back, and still.
void AddFlinch(engine::Animator& mount, Vec2 rest) {
  // The keys are positions around `rest`, not offsets added at play time: if the mount's resting
  // place changes, the clip must be made anew. The first key is already displaced, so the knock
  // shows at once.
  mount.AddState(
      Clip("Flinch", 0.16f)
          .Position("",
                    {{0, rest + Vec2{0, 0.07f}}, {0.07f, rest + Vec2{0, -0.015f}}, {0.16f, rest}},
                    Ease::Out));
}

void AddShadowMotion(engine::Animator& shadow) {
  shadow.AddState(Clip("Arrive", kArriveSeconds)
                      .Scale("", {{0, {0.35f, 0.35f}}, {kArriveSeconds, {1, 1}}}, Ease::OutBack)
                      .Color("", {{0, Color{1, 1, 1, 0}}, {kArriveSeconds, Color{}}}));
  shadow.AddState(Clip("Vanish", 0.3f)
                      .Scale("", {{0, {1, 1}}, {0.3f, {0.6f, 0.6f}}}, Ease::In)
                      .Color("", {{0, Color{}}, {0.3f, Color{1, 1, 1, 0}}}));
  shadow.AddState(Clip("Settled", 0.01f).Scale("", {{0, {1, 1}}}).Color("", {{0, Color{}}}));
  shadow.SetDefaultState("Arrive");
}

engine::AnimationClip CoinAppear() {
  // Stays hidden for the first 0.2 seconds, then fades in until 0.5, a little after the target has
  // arrived at 0.42.
  const Color hidden{1, 1, 1, 0};
  return Clip("Appear", 0.5f).Color("", {{0, hidden}, {0.2f, hidden}, {0.5f, Color{}}});
}

engine::AnimationClip ArrowLoad() {
  engine::AnimationClip clip = Clip("Load", 0.15f);
  for (const char* part : {"Front", "Rear"}) {
    clip.Position(part, {{0, {0, -0.55f}}, {0.15f, {0, 0}}}, Ease::Out);
  }
  return clip;
}

engine::AnimationClip ArrowLoaded() {
  engine::AnimationClip clip = Clip("Loaded", 0.01f);
  for (const char* part : {"Front", "Rear"}) clip.Position(part, {{0, {0, 0}}});
  return clip;
}

void EndLoadSlide(BulletController& arrow) {
  auto* animator = arrow.object().GetComponent<engine::Animator>();
  // Only an arrow still in "Load" is touched, so other states play on undisturbed.
  if (animator && animator->IsPlaying() && animator->currentState() == "Load") {
    animator->Play("Loaded");
  }
}

void ReleaseStuckArrows(LevelController& level) {
  auto center = level.Center;
  if (!center) return;
  const engine::Vec3 middle = center->transform().position();
  engine::Random& random = level.scene().random();
  for (const auto& stuck : level.FixedBullets) {
    auto arrow = stuck;
    if (!arrow) continue;
    engine::Object& object = arrow->object();
    object.transform().SetParent(level.object().ref(), true);
    // Takes the arrow out of the physics simulation, leaving its fall to the Tumble added below.
    if (auto* body = object.GetComponent<engine::RigidBody2D>()) body->SetSimulated(false);
    // Out from the middle, as the pieces fly, then down.
    const engine::Vec3 at = object.transform().position();
    Vec2 out{at.x - middle.x, at.y - middle.y};
    const float length = std::sqrt(out.x * out.x + out.y * out.y);
    // An arrow exactly at the middle has no direction, and dividing by its zero length would spoil
    // the velocity, so it goes straight up.
    out = length > 0 ? Vec2{out.x / length, out.y / length} : Vec2{0, 1};
    auto& fall = object.AddComponent<Tumble>();
    const float speed = random.Range(2.5f, 4.5f);
    // The extra 3 lifts each arrow before it drops: one pointing right at speed 4 starts with {4,
    // 3}.
    fall.velocity = {out.x * speed, out.y * speed + 3};
    fall.spin = random.Range(-420.0f, 420.0f);
  }
}

}  // namespace scene
