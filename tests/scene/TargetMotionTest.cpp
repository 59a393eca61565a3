// The target's flinch and the waiting arrow's slide: what a player sees moves
// with what is hit, so that stuck arrows never seem to come loose and a fired
// arrow's picture flies where the arrow flies.
#include <gtest/gtest.h>

#include <cmath>

#include "app/HeadlessGame.h"
#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"
#include "game/BulletController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "scene/LevelTemplates.h"
#include "scene/art/Targets.h"

namespace {

using engine::Vec2;

// Where `point` lies from the middle of `look`'s picture, turned with it:
// what the eye follows (the picture's squash aside).
Vec2 OnThePicture(const engine::Object& look, Vec2 point) {
  const engine::Transform& t = look.transform();
  const Vec2 d = point - t.position().xy();
  const float a = -t.rotation() * engine::kDegToRad;
  return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

// Whether `point` (turned with the picture) lies under the picture squashed as it is.
bool UnderThePicture(const engine::Object& look, Vec2 point, float radius) {
  const Vec2 scale = look.transform().lossyScale();
  const Vec2 p = OnThePicture(look, point);
  const float x = p.x / (radius * scale.x), y = p.y / (radius * scale.y);
  return x * x + y * y < 1;
}

TEST(TargetFlinch, AStuckArrowStaysWhereItStuckOnThePictureWhileTheTargetFlinches) {
  engine::Log::SetEchoToStderr(false);
  engine::Scene scene;
  auto made = scene.Instantiate(scene::OrdinaryLevel(0), {});
  auto* level = made->GetComponent<LevelController>();
  auto look = scene.Find("Look");
  ASSERT_TRUE(level && look);
  scene.Frame(0.5);  // the target has arrived
  // An arrow stuck straight up into the bottom of the target, as they come.
  const Vec2 middle = look->transform().position().xy();
  const float radius = art::kTargetRadius;
  auto arrow = scene.Instantiate(scene::ArrowTemplate(),
                                 middle - Vec2{0, radius + scene::kArrowLength / 2 - 0.2f}, 0);
  arrow->transform().SetParent(level->Center, true);  // as an arrow sticks
  auto tip = [&] { return arrow->transform().position().xy() + Vec2{0, scene::kArrowLength / 2}; };
  auto base = [&] { return arrow->transform().position().xy() - Vec2{0, scene::kArrowLength / 2}; };

  const Vec2 stuck = OnThePicture(*look, arrow->transform().position().xy());
  const Vec2 rest = look->transform().position().xy();
  level->OnHitEvent.Invoke();
  float moved = 0;
  for (int frame = 0; frame < 30; ++frame) {
    scene.Frame(0.01);
    const Vec2 seen = OnThePicture(*look, arrow->transform().position().xy());
    EXPECT_NEAR(seen.x, stuck.x, 1e-4) << "frame " << frame;
    EXPECT_NEAR(seen.y, stuck.y, 1e-4) << "frame " << frame;
    // However the picture squashes, the arrow's tip stays buried in it.
    EXPECT_TRUE(UnderThePicture(*look, tip(), radius)) << "frame " << frame;
    EXPECT_FALSE(UnderThePicture(*look, base(), radius)) << "frame " << frame;
    moved = std::max(moved, (look->transform().position().xy() - rest).Length());
  }
  EXPECT_GT(moved, 0.03f) << "the target does flinch";
  EXPECT_NEAR((look->transform().position().xy() - rest).Length(), 0, 1e-4) << "and is back";
  EXPECT_NEAR(look->transform().lossyScale().x, 1, 1e-4) << "and its picture as it was";
}

TEST(ArrowSlide, AnArrowFiredWhileItSlidesInTakesItsPicturesAlong) {
  app::HeadlessGame world("en", 5, true);
  world.Run(0.5);
  ASSERT_EQ(world.Press("PlayButton"), "");
  world.Run(0.5);
  GameController* game = SingletonObj<GameController>::Instance();
  ASSERT_TRUE(game && game->level && game->IsPlaing);
  auto level = game->level;
  auto& input = world.scene().input();
  input.pointerPosition = {360, 980};
  input.pointerPressed = true;  // the first arrow leaves; the next one slides in
  world.Run(0.05);
  auto next = level->CurBullet;
  ASSERT_TRUE(next);
  input.pointerPressed = true;  // fired within its slide
  world.Run(0.02);
  auto* body = next->object().GetComponent<engine::RigidBody2D>();
  ASSERT_TRUE(body && body->simulated()) << "it flies";
  int pictures = 0;
  for (const auto& picture : next->object().transform().children()) {
    if (picture->name != "Front" && picture->name != "Rear") continue;
    ++pictures;
    EXPECT_EQ(picture->transform().localPosition.xy(), (Vec2{0, 0})) << picture->name;
  }
  EXPECT_EQ(pictures, 2);
}

}  // namespace
