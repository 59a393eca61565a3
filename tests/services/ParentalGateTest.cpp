/*
 * Drives a ParentalGateController in a small scene at 0.01 s a frame and checks how full its
 * indicator is, how often it passes and when it counts as done. Two tests call SetFill and SetDone
 * directly, the other two go through the pointer and the GateHoldHandler on the button. A listener
 * on EndTimerEvent counts the passes of one GateWorld, so a new world starts with an empty gate
 * and a count of 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDriver.h"
#include "services/GateHoldHandler.h"
#include "services/ParentalGateController.h"

namespace {

constexpr double kFrame = 0.01;

// The gate panel: the indicator and the hold button with its GateHoldHandler.
class GateWorld {
 public:
  GateWorld() {
    engine::Scene::BuildScope scope(scene);
    auto& canvas = engine::CreateCanvas(scene, "GateCanvas");
    auto& panel = engine::CreateImage(canvas.object().ref(), "ParentalGate");
    panel.rectTransform()->Stretch();
    auto& indicator = engine::CreateImage(panel.object().ref(), "GateIndicator");
    indicator.fillMethod = engine::FillMethod::Radial360;
    auto& button = engine::CreateImage(panel.object().ref(), "GateHoldButton");
    engine::RectOf(button.object())->Anchor({0.5f, 0.5f}, {240, 240}, {0, 200});
    auto& g = panel.object().AddComponent<ParentalGateController>();
    g.holdIndicator = indicator.ref<engine::UIImage>();
    // The listener keeps this world's address, so a GateWorld must stay where it was built.
    g.EndTimerEvent.AddListener([this] { ++passes; });
    button.object().AddComponent<GateHoldHandler>().gate = g.ref<ParentalGateController>();
    gate = g.ref<ParentalGateController>();
    holdButton = button.object().ref();
  }

  // Adding 0.5 rounds to the nearest frame count; a quotient just below 490 would otherwise be cut
  // to 489 frames.
  void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) scene.Frame(kFrame);
  }
  float shown() const { return gate->holdIndicator->fillAmount; }
  std::string Hold(float seconds) {
    return engine::HoldWidget(scene, "GateHoldButton", seconds, [this] { scene.Frame(kFrame); });
  }

  engine::Scene scene;
  engine::Ref<ParentalGateController> gate;
  engine::Ref<engine::Object> holdButton;
  int passes = 0;
};

struct Step {
  bool held;
  double seconds;
};

struct GateCase {
  const char* name;
  std::vector<Step> steps;
  float shown;
  int passes;
};

TEST(ParentalGateTest, HoldingFillsReleasingDrainsThreeTimesAsFastAndAFullGatePassesOnce) {
  // Filling gains 0.2 a second and draining takes 0.6: 3 s held gives 0.6, 0.5 s released leaves
  // 0.3, and 3.5 s more reaches 1.
  const GateCase cases[] = {
      {"4.9 s is not enough", {{true, 4.9}}, 0.98f, 0},
      {"released, it has almost drained after 1.6 s", {{true, 4.9}, {false, 1.6}}, 0.02f, 0},
      {"and is empty after 1.65 s", {{true, 4.9}, {false, 1.65}}, 0, 0},
      {"3 s held, 0.5 s released", {{true, 3}, {false, 0.5}}, 0.3f, 0},
      {"then 3.45 s more is not enough", {{true, 3}, {false, 0.5}, {true, 3.45}}, 0.99f, 0},
      {"then 3.5 s more passes", {{true, 3}, {false, 0.5}, {true, 3.5}}, 1, 1},
      {"5 s passes", {{true, 5}}, 1, 1},
      {"held on after passing, once only", {{true, 8}}, 1, 1},
      {"a passed gate stays full", {{true, 5}, {false, 2}}, 1, 1},
      {"releasing an empty gate builds no debt", {{false, 2}, {true, 1}}, 0.2f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GateWorld world;
    EXPECT_EQ(world.shown(), 0);
    for (const auto& step : c.steps) {
      world.gate->SetFill(step.held);
      world.Advance(step.seconds);
    }
    // The tolerance is one frame of filling, 0.01 s out of 5 s, which still tells 0.99 from a full
    // gate.
    EXPECT_NEAR(world.shown(), c.shown, 0.002f);
    EXPECT_EQ(world.passes, c.passes);
    EXPECT_EQ(world.gate->done(), c.passes > 0);
  }
}

TEST(ParentalGateTest, TheGatePassesAgainOnlyOnceDoneIsCleared) {
  GateWorld world;
  world.gate->SetFill(true);
  world.Advance(5);
  ASSERT_EQ(world.passes, 1);
  world.gate->SetDone(false);
  // The gate is still full and still held, so a single frame brings the second pass.
  world.Advance(kFrame);
  EXPECT_EQ(world.passes, 2);
}

TEST(ParentalGateTest, TheHoldButtonFillsTheGateWhileThePointerIsDown) {
  GateWorld world;
  ASSERT_EQ(world.Hold(4.9f), "");
  EXPECT_FALSE(world.gate->fill());
  EXPECT_EQ(world.passes, 0);
  // Draining 0.98 at 0.6 a second takes about 1.63 s, so the next hold starts from empty and needs
  // its whole 5 s.
  world.Advance(2);
  EXPECT_EQ(world.shown(), 0);

  ASSERT_EQ(world.Hold(5), "");
  EXPECT_EQ(world.passes, 1);
}

TEST(ParentalGateTest, AHoldButtonTakenAwayWhileHeldStopsFilling) {
  GateWorld world;
  // This point has to fall on the button, so it depends on the Anchor call in GateWorld; change
  // the two together.
  world.scene.input().pointerPosition = {360, 840};
  world.scene.input().pointerPressed = world.scene.input().pointerHeld = true;
  world.Advance(kFrame);
  ASSERT_TRUE(world.gate->fill());
  // The pointer stays down and no frame runs before the check, so hiding the button must itself
  // end the filling.
  world.holdButton->SetActive(false);
  EXPECT_FALSE(world.gate->fill());
}

}  // namespace
