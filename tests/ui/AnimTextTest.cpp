// A text cycling through its strings every Delay seconds while shown.
#include "ui/AnimText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/UIBuild.h"

namespace {

// Builds a label with three strings and leaves the delay at its default, which the tests take to
// be 0.3 s.
class AnimTextWorld : public ::testing::Test {
 protected:
  AnimTextWorld() {
    engine::Scene::BuildScope build(scene);
    auto canvas = engine::CreateCanvas(scene, "Popup").object().ref();
    auto& label = engine::CreateText(canvas, "Loading", "scene text");
    anim = &label.object().AddComponent<AnimText>();
    anim->TextStates = {"Loading.", "Loading..", "Loading..."};
    anim->text = label.ref<engine::UIText>();
  }

  // What the label shows at each `every` seconds for `count` samples, frame by frame.
  std::vector<std::string> Shown(int count, double every = 0.3) {
    std::vector<std::string> seen;
    // Samples first and runs afterwards, so the first string is what the label shows at the moment
    // of the call.
    for (int i = 0; i < count; ++i) {
      seen.push_back(anim->text->text);
      Run(every);
    }
    return seen;
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) scene.Frame(0.01);
  }

  engine::Scene scene{1};
  AnimText* anim = nullptr;
};

TEST_F(AnimTextWorld, ShowsEachStringForTheDelayAndWraps) {
  // Samples then fall at 0.15, 0.45, 0.75, 1.05 and 1.35 s, halfway between the changes at
  // multiples of 0.3 s, where rounding of the frame times cannot matter.
  Run(0.15);  // sample between the changes
  EXPECT_EQ(Shown(5), (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading.",
                                                "Loading.."}));
}

TEST_F(AnimTextWorld, AStringChangesOnlyOnceItsDelayHasPassed) {
  // 0.28 s is just short of the change and 0.32 s just past it.
  Run(0.28);
  EXPECT_EQ(anim->text->text, "Loading.");
  Run(0.04);
  EXPECT_EQ(anim->text->text, "Loading..");
}

TEST_F(AnimTextWorld, ShownAgainItResumesOnTheStringItStoppedOn) {
  Run(0.45);
  ASSERT_EQ(anim->text->text, "Loading..");
  anim->object().SetActive(false);
  // Two seconds would be enough for several changes if the cycle kept running.
  Run(2);
  EXPECT_EQ(anim->text->text, "Loading..") << "nothing runs while hidden";
  anim->object().SetActive(true);
  // The samples fall 0.15, 0.45 and 0.75 s after the label is shown again, which fits a delay that
  // starts afresh on the string it stopped on.
  Run(0.15);
  EXPECT_EQ(Shown(3), (std::vector<std::string>{"Loading..", "Loading...", "Loading."}));
}

}  // namespace
