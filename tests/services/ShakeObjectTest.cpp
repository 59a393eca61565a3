/*
 * Checks the path of a shaken object frame by frame: its axes, its fading strength and its exact
 * return to the resting place. The static Shake acts on the shaker that started last, while the
 * member Shake() uses the defaults of 0.5 s and power 1. Since the static stop flag is shared by
 * all shakers too, a ShakeWorld runs one frame in its constructor so that its own shaker has
 * started before a test calls either form.
 */
#include "services/ShakeObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace {

using engine::Vec3;

constexpr double kFrame = 0.01;
// No component is zero, so an object put back at the origin instead of its resting place would be
// noticed.
constexpr Vec3 kRest{1, 2, 0.5f};

float Length(Vec3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// One object with a ShakeObject that has started.
class ShakeWorld {
 public:
  ShakeWorld() {
    auto object = scene.CreateObject("Shaken");
    object->transform().localPosition = kRest;
    shaker = object->AddComponent<ShakeObject>().ref<ShakeObject>();
    shaken = object;
    scene.Frame(kFrame);
  }
  Vec3 position() const { return shaken->transform().localPosition; }
  Vec3 offset() const { return position() - kRest; }
  void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) scene.Frame(kFrame);
  }

  engine::Scene scene;
  engine::Ref<ShakeObject> shaker;
  engine::Ref<engine::Object> shaken;
};

// A way to start a shake, with the duration, power and axes it must show. The function gets the
// world's shaker, but the static forms ignore it.
struct FormCase {
  const char* name;
  std::function<void(ShakeObject&)> shake;
  float duration;
  float power;
  bool x, y, z;
};

TEST(ShakeObjectTest, EachFormMovesAlongItsAxesWithinAFadingStrengthAndEndsExactlyAtRest) {
  const FormCase cases[] = {
      {"defaults", [](ShakeObject& s) { s.Shake(); }, 0.5f, 1, true, true, false},
      {"onlyX", [](ShakeObject&) { ShakeObject::Shake(0.3f, 0.2f, ShakeMode::onlyX); }, 0.3f, 0.2f,
       true, false, false},
      {"onlyY", [](ShakeObject&) { ShakeObject::Shake(0.4f, 0.5f, ShakeMode::onlyY); }, 0.4f, 0.5f,
       false, true, false},
      {"onlyZ", [](ShakeObject&) { ShakeObject::Shake(0.4f, 0.5f, ShakeMode::onlyZ); }, 0.4f, 0.5f,
       false, false, true},
      {"XZ", [](ShakeObject&) { ShakeObject::Shake(0.4f, 0.5f, ShakeMode::XZ); }, 0.4f, 0.5f, true,
       false, true},
      {"two arguments: every axis", [](ShakeObject&) { ShakeObject::Shake(0.4f, 0.5f); }, 0.4f,
       0.5f, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShakeWorld world;
    c.shake(*world.shaker);
    bool movedX = false, movedY = false, movedZ = false;
    float early = 0, late = 0;
    const int frames = static_cast<int>(c.duration / kFrame + 0.5);
    for (int i = 1; i <= frames; ++i) {
      world.Advance(kFrame);
      const Vec3 off = world.offset();
      // The limit falls in a straight line to 0: for 0.3 s at power 0.2 there are 30 frames, and
      // at frame 15 the offset may be at most 0.1.
      const float bound = c.power * (1 - static_cast<float>(i) / static_cast<float>(frames));
      EXPECT_LE(Length(off), bound + 1e-4f) << "frame " << i;
      movedX |= off.x != 0;
      movedY |= off.y != 0;
      movedZ |= off.z != 0;
      // The first third of the frames counts as early: of 50 frames, 1 to 16 are early and 17 to
      // 50 late.
      float& peak = i <= frames / 3 ? early : late;
      peak = std::max(peak, Length(off));
    }
    // The flags must match both ways, so an axis outside the mode may not move in any frame.
    EXPECT_EQ(movedX, c.x);
    EXPECT_EQ(movedY, c.y);
    EXPECT_EQ(movedZ, c.z);
    EXPECT_GT(early, late);  // strongest at the start
    // Two spare frames let the shake end; after that the position must equal the rest exactly,
    // with no tolerance.
    world.Advance(2 * kFrame);
    EXPECT_EQ(world.position(), kRest);
    world.Advance(0.5);
    EXPECT_EQ(world.position(), kRest);
  }
}

TEST(ShakeObjectTest, ASecondShakeStartsOverAroundTheFirstRestingPlace) {
  ShakeWorld world;
  world.shaker->Shake();
  world.Advance(0.25);
  // Makes sure the second shake begins while the object is displaced; a shaker that took this
  // position as its rest would fail the final check.
  ASSERT_NE(world.position(), kRest);
  world.shaker->Shake();
  float stillMoving = 0;
  for (int i = 0; i < 50; ++i) {
    world.Advance(kFrame);
    EXPECT_LE(Length(world.offset()), 1 + 1e-4f);
    // The first shake would have ended 0.25 s after the second began. Frames 25 to 44 cover 0.26 s
    // to 0.45 s, when only a restarted shake still moves.
    if (i >= 25 && i < 45) stillMoving = std::max(stillMoving, Length(world.offset()));
  }
  EXPECT_GT(stillMoving, 0);  // beyond where the first shake would have ended
  world.Advance(2 * kFrame);
  EXPECT_EQ(world.position(), kRest);

  // Once at rest, the next shake takes the resting place anew.
  const Vec3 moved{3, 3, 0};
  world.shaken->transform().localPosition = moved;
  world.shaker->Shake();
  world.Advance(0.55);
  EXPECT_EQ(world.position(), moved);
}

TEST(ShakeObjectTest, StopPutsTheObjectBackAtRestAtTheNextFrame) {
  // The quiet second that follows runs past the natural end of the 0.5 s shake but stays within
  // the 2 s one, so it covers both a shake that would have ended by then and one that would not.
  for (float duration : {0.5f, 2.0f}) {
    SCOPED_TRACE(duration);
    ShakeWorld world;
    ShakeObject::Shake(duration, 1, ShakeMode::XY);
    world.Advance(0.1);
    ShakeObject::stop = true;
    world.Advance(kFrame);
    EXPECT_EQ(world.position(), kRest);
    for (int i = 0; i < 100; ++i) {
      world.Advance(kFrame);
      ASSERT_EQ(world.position(), kRest) << "frame " << i;
    }
    // A new shake clears the stop.
    world.shaker->Shake();
    world.Advance(0.1);
    EXPECT_FALSE(ShakeObject::stop);
    EXPECT_NE(world.position(), kRest);
  }
}

TEST(ShakeObjectTest, APausedClockHoldsTheShakeTremblingAtTheSameStrength) {
  ShakeWorld world;
  world.shaker->Shake();
  world.Advance(0.25);
  // Frames keep coming but scaled time stands still. Half of the 0.5 s has passed, so the strength
  // stays at half of power 1, the limit of 0.5 used below.
  world.scene.time().timeScale = 0;
  float strongest = 0;
  for (int i = 0; i < 100; ++i) {
    world.Advance(kFrame);
    strongest = std::max(strongest, Length(world.offset()));
    ASSERT_LE(Length(world.offset()), 0.5f + 1e-4f);
  }
  // An offset above 0.25 shows that the object still trembles instead of freezing in place.
  EXPECT_GT(strongest, 0.25f);
  world.scene.time().timeScale = 1;
  // 0.25 s of the shake is left, and two more frames make sure it has ended.
  world.Advance(0.27);
  EXPECT_EQ(world.position(), kRest);
}

TEST(ShakeObjectTest, ANewlyStartedShakerTakesOverAndTheOldObjectIsLeftAtRest) {
  ShakeWorld world;
  world.shaker->Shake();
  world.Advance(0.1);
  auto other = world.scene.CreateObject("Other");
  const Vec3 otherRest{-2, 0, 0};
  other->transform().localPosition = otherRest;
  other->AddComponent<ShakeObject>();
  // The new shaker starts in this frame, and the old object must be back at rest in the same frame
  // although its shake had 0.4 s to go.
  world.Advance(kFrame);
  EXPECT_EQ(world.position(), kRest);
  EXPECT_EQ(other->transform().localPosition, otherRest);

  // The static call must now reach the new shaker and leave the first object alone.
  ShakeObject::Shake(0.3f, 0.5f, ShakeMode::onlyX);
  world.Advance(0.1);
  EXPECT_EQ(world.position(), kRest);
  EXPECT_NE(other->transform().localPosition, otherRest);
}

}  // namespace
