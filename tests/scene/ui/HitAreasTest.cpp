// The heads-up display's two buttons answer a finger over a square of at
// least 88 x 88 logical pixels around their middle, however small they are
// drawn: the pause button in the interface, the speaker in the world.
#include <gtest/gtest.h>

#include "app/HeadlessGame.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "scene/SoundToggle.h"

namespace {

constexpr float kReach = 88;

// The corners and edges of the square of side kReach about `middle`.
std::vector<engine::Vec2> AroundTheEdge(engine::Vec2 middle) {
  const float h = kReach / 2 - 1;
  std::vector<engine::Vec2> points;
  for (float dx : {-h, 0.0f, h}) {
    for (float dy : {-h, 0.0f, h}) points.push_back(middle + engine::Vec2{dx, dy});
  }
  return points;
}

TEST(HitAreas, ThePauseAndTheSpeakerAnswerOverAFingersSquare) {
  app::HeadlessGame world("en", 3, true);
  world.Run(1);
  ASSERT_EQ(world.Press("PlayButton"), "");
  world.Run(1);
  auto& ui = world.scene().System<engine::UISystem>();

  auto pause = world.scene().Find("PauseButton");
  ASSERT_TRUE(pause);
  for (const engine::Vec2 at : AroundTheEdge(engine::RectOf(*pause)->WorldRect().Center())) {
    const engine::UIHit hit = ui.Raycast(at);
    ASSERT_TRUE(hit.pressHandler) << at.x << ", " << at.y;
    EXPECT_EQ(hit.pressHandler->object().name, "PauseButton") << at.x << ", " << at.y;
  }

  auto camera = engine::Camera::Main(world.scene());
  ASSERT_TRUE(camera);
  const engine::Vec2 speaker = camera->WorldToScreen(scene::kSoundTogglePosition);
  auto& physics = world.scene().System<engine::PhysicsWorld>();
  for (const engine::Vec2 at : AroundTheEdge(speaker)) {
    EXPECT_FALSE(ui.Raycast(at).graphic) << "the interface lets it through at " << at.x;
    bool found = false;
    for (const auto& collider : physics.OverlapPoint(camera->ScreenToWorld(at))) {
      found |= collider && collider->object().name == "SoundToggle";
    }
    EXPECT_TRUE(found) << at.x << ", " << at.y;
  }
}

}  // namespace
