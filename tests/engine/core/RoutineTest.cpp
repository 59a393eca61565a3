/*
 * Drives coroutines started on a component through frames of 0.01 s and checks when they run, wait
 * and end. The coroutines append to the component's vector, so its contents show how far each has
 * come, and time moves on when a test calls Run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

struct Blinker : Component {
  std::vector<double> ticks;
  bool finish = false;
  Routine Blink() {
    for (;;) {
      ticks.push_back(Time::Current().time);
      // Three frames of 0.01 s make one wait, so after the tick at time 0 the next comes on the
      // third frame.
      co_await WaitForSeconds{0.03f};
    }
  }
  Routine WaitForFlag() {
    co_await WaitUntil{[this] { return finish; }};
    // Negative markers cannot be mistaken for game times.
    ticks.push_back(-1);
    co_await WaitForNextFrame{};
    ticks.push_back(-2);
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Scene scene;
  Ref<Object> object = scene.CreateObject("blinker");
  Blinker& blinker = object->AddComponent<Blinker>();
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(0.01);
  }
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenWakesOnScaledTime) {
  blinker.StartCoroutine(blinker.Blink(), "Blink");
  ASSERT_EQ(blinker.ticks.size(), 1u);
  Run(2);
  EXPECT_EQ(blinker.ticks.size(), 1u);
  Run(1);
  ASSERT_EQ(blinker.ticks.size(), 2u);
  EXPECT_NEAR(blinker.ticks[1], 0.03, 1e-6);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedAndDoesNotResumeAfterwards) {
  blinker.StartCoroutine(blinker.Blink(), "Blink");
  object->SetActive(false);
  Run(10);
  object->SetActive(true);
  // Ten frames leave room for several more ticks, so an unchanged count shows the routine was
  // ended rather than paused.
  Run(10);
  EXPECT_EQ(blinker.ticks.size(), 1u);
}

TEST_F(RoutineTest, StopByNameAndDestroyEndIt) {
  blinker.StartCoroutine(blinker.Blink(), "Blink");
  blinker.StopCoroutine("Blink");
  Run(10);
  EXPECT_EQ(blinker.ticks.size(), 1u);
  blinker.StartCoroutine(blinker.Blink(), "Blink");
  scene.Destroy(object);
  Run(10);  // ASan would report a frame resumed after its owner died
  EXPECT_FALSE(object);
}

TEST_F(RoutineTest, WaitsForAConditionThenForTheNextFrame) {
  blinker.StartCoroutine(blinker.WaitForFlag());
  Run(3);
  EXPECT_TRUE(blinker.ticks.empty());
  blinker.finish = true;
  Run(1);
  EXPECT_EQ(blinker.ticks, (std::vector<double>{-1}));
  Run(1);
  EXPECT_EQ(blinker.ticks, (std::vector<double>{-1, -2}));
}

}  // namespace
}  // namespace engine
