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

namespace {

using engine::Vec2;

// Where `point` lies in the frame of `look`'s picture: what the eye follows.
Vec2 OnThePicture(const engine::Object& look, Vec2 point) {
  const engine::Transform& t = look.transform();
  const Vec2 scale = t.lossyScale();
  const Vec2 d = point - t.position().xy();
  const float a = -t.rotation() * engine::kDegToRad;
  const Vec2 turned{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
  return {turned.x / scale.x, turned.y / scale.y};
}

TEST(TargetFlinch, AStuckArrowStaysWhereItStuckOnThePictureWhileTheTargetFlinches) {
  engine::Log::SetEchoToStderr(false);
  engine::Scene scene;
  auto made = scene.Instantiate(scene::OrdinaryLevel(0), {});
  auto* level = made->GetComponent<LevelController>();
  auto look = scene.Find("Look");
  ASSERT_TRUE(level && look);
  scene.Frame(0.5);  // the target has arrived
  auto arrow = scene.Instantiate(scene::ArrowTemplate(), {0.3f, 0.6f}, 0);
  arrow->transform().SetParent(level->Center, true);  // as an arrow sticks

  const Vec2 stuck = OnThePicture(*look, arrow->transform().position().xy());
  const Vec2 rest = look->transform().position().xy();
  level->OnHitEvent.Invoke();
  float moved = 0;
  for (int frame = 0; frame < 20; ++frame) {
    scene.Frame(0.01);
    const Vec2 seen = OnThePicture(*look, arrow->transform().position().xy());
    EXPECT_NEAR(seen.x, stuck.x, 1e-4) << "frame " << frame;
    EXPECT_NEAR(seen.y, stuck.y, 1e-4) << "frame " << frame;
    moved = std::max(moved, (look->transform().position().xy() - rest).Length());
  }
  EXPECT_GT(moved, 0.03f) << "the target does flinch";
  EXPECT_NEAR((look->transform().position().xy() - rest).Length(), 0, 1e-4) << "and is back";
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
