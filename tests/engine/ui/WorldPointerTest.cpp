// Presses over no widget reach pointer handlers on world colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine::test {
namespace {

// Keeps the calls in the order they arrive, so a test can check that up comes before click.
struct PressLog : Component, PointerHandler {
  std::vector<std::string> calls;
  void OnPointerDown(const PointerEvent&) override { calls.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { calls.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { calls.push_back("click"); }
};

class WorldPointerTest : public UIFixture {
 protected:
  WorldPointerTest() {
    // Asked for here so that the physics world is there before a test adds its first collider; the
    // returned reference is not needed.
    scene.System<PhysicsWorld>();
    camera = &scene.CreateObject("Camera")->AddComponent<Camera>();
  }

  // A 1 x 1 world box at `at` with a handler on its object.
  PressLog& Sprite(const std::string& name, Vec2 at) {
    auto o = scene.CreateObject(name);
    o->transform().localPosition = at;
    o->AddComponent<BoxCollider2D>().SetSize({1, 1});
    return o->AddComponent<PressLog>();
  }
  // Lets tests aim in world units, whatever scale the camera uses.
  Vec2 OnScreen(Vec2 world) const { return camera->WorldToScreen(world); }

  Camera* camera = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(WorldPointerTest, APressOnAColliderGoesToItsHandlerAndIsNoGameplayTap) {
  PressLog& sprite = Sprite("Sprite", {2, 3});
  // The tests here run one frame between making their objects and the first press.
  Frame();

  // The box reaches from 1.5 to 2.5 across and 2.5 to 3.5 up, so this point is inside but off its
  // centre.
  Down(OnScreen({2.3f, 3.2f}));
  EXPECT_EQ(sprite.calls, Calls{"down"});
  Up(OnScreen({2.3f, 3.2f}));
  EXPECT_EQ(sprite.calls, (Calls{"down", "up", "click"}));
  EXPECT_EQ(probe.taps, 0);

  Tap(OnScreen({0, 0}));
  EXPECT_EQ(probe.taps, 1) << "empty world is the game's";
  EXPECT_EQ(sprite.calls.size(), 3u);
}

TEST_F(WorldPointerTest, AReleaseOffTheColliderEndsThePressWithoutAClick) {
  PressLog& sprite = Sprite("Sprite", {0, 0});
  PressLog& other = Sprite("Other", {2, 0});
  Frame();

  Down(OnScreen({0, 0}));
  // The finger is over Other when it lifts, but Sprite took the press and so gets the up, without
  // a click.
  Move(OnScreen({2, 0}));
  Up(OnScreen({2, 0}));
  EXPECT_EQ(sprite.calls, (Calls{"down", "up"}));
  EXPECT_TRUE(other.calls.empty()) << "the release belongs to the press";
}

TEST_F(WorldPointerTest, AWidgetOverTheColliderTakesThePress) {
  PressLog& sprite = Sprite("Sprite", {0, 0});
  Button& button = MakeButton("Cover", {300, 580, 120, 120});
  auto clicks = CountClicks(button);
  Frame();

  Tap(OnScreen({0, 0}));
  EXPECT_EQ(*clicks, 1);
  EXPECT_TRUE(sprite.calls.empty());

  // The same tap with the cover gone reaches the sprite, so it was the button that held it back
  // before.
  button.object().SetActive(false);
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(sprite.calls, (Calls{"down", "up", "click"}));
}

TEST_F(WorldPointerTest, ADisabledHandlerOrNoCameraLetsThePressThrough) {
  PressLog& sprite = Sprite("Sprite", {0, 0});
  Frame();
  // The collider stays in place; without an enabled handler the press counts as a gameplay tap.
  sprite.SetEnabled(false);
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(probe.taps, 1);

  sprite.SetEnabled(true);
  // Worked out while the camera is still active, so the second tap lands on the same spot and only
  // the missing camera differs.
  const Vec2 centre = OnScreen({0, 0});
  camera->object().SetActive(false);
  Tap(centre);
  EXPECT_EQ(probe.taps, 2);
  EXPECT_TRUE(sprite.calls.empty());
}

}  // namespace
}  // namespace engine::test
