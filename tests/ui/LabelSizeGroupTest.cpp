// Buttons that stand together show their labels at one size: the largest at
// which every label fits, worked out again when a label's words change.
#include "ui/LabelSizeGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIText.h"

namespace {

constexpr float kStyle = 40;

class LabelSizes : public ::testing::Test {
 protected:
  // Buttons side by side, 200 x 80, their labels fitting themselves under kStyle.
  std::vector<engine::UIText*> Buttons(const std::vector<std::string>& words) {
    // The counter gives each row a name of its own, as one test builds several rows on the same
    // canvas.
    auto row = scene.CreateObject("Row" + std::to_string(rows_++), canvas.object().ref());
    std::vector<engine::Button*> buttons;
    std::vector<engine::UIText*> labels;
    for (size_t i = 0; i < words.size(); ++i) {
      engine::Button& button = engine::CreateButton(row, "Button" + std::to_string(i), words[i]);
      // A step of 220 with a width of 200 leaves 20 between neighbours: positions 20, 240, 460.
      engine::RectOf(button.object())
          ->Anchor({0, 0}, {200, 80}, {20 + 220 * static_cast<float>(i), 100});
      auto* label = button.object().GetComponentInChildren<engine::UIText>(true);
      label->bestFit = true;
      label->maxSize = kStyle;
      label->minSize = 8;
      buttons.push_back(&button);
      labels.push_back(label);
    }
    // Comes after the labels have their limits, so that the group starts from kStyle as the
    // largest size.
    LabelSizeGroup::Join(buttons);
    return labels;
  }
  static float Drawn(const engine::UIText& label) {
    return label.LayoutAtRest(engine::SharedTextMeasure()).fontSize;
  }

  engine::Scene scene;
  // Needs the scene, so it must stay declared after it.
  engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");

 private:
  int rows_ = 0;
};

TEST_F(LabelSizes, LabelsSideBySideShareTheLargestSizeEveryOneFits) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
    bool belowStyle;  // whether a label's words are too long for its style's size
  };
  const Case cases[] = {
      {"short words", {"Yes", "No"}, false},
      {"one long word", {"OK", "Datenschutzerklärung"}, true},
      {"three, the long one in the middle", {"A", "Politique de confidentialité", "B"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<engine::UIText*> labels = Buttons(c.words);
    float smallestAlone = kStyle;
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_FLOAT_EQ(Drawn(*labels[i]), Drawn(*labels[0])) << c.words[i];
      // The group works through maxSize. Raising it to kStyle for a moment shows the size this
      // label would take alone, and putting it back leaves the group as it was for the next label.
      const float shared = labels[i]->maxSize;
      labels[i]->maxSize = kStyle;
      smallestAlone = std::min(smallestAlone, Drawn(*labels[i]));
      labels[i]->maxSize = shared;
    }
    // If the labels alone came to 40 and 18, both would have to be drawn at 18: any larger and the
    // second would not fit, any smaller and space would be wasted.
    EXPECT_FLOAT_EQ(Drawn(*labels[0]), smallestAlone) << "the largest size every label fits";
    EXPECT_EQ(Drawn(*labels[0]) < kStyle, c.belowStyle);
  }
}

TEST_F(LabelSizes, NewWordsGiveTheGroupANewSize) {
  const std::vector<engine::UIText*> labels = Buttons({"OK", "Datenschutzerklärung"});
  const float shrunk = Drawn(*labels[0]);
  ASSERT_LT(shrunk, kStyle);
  labels[1]->text = "Privacy";  // another language chosen
  // The group notices changed words during a frame, so the sizes may be checked only after one.
  scene.Frame(0.01);
  EXPECT_FLOAT_EQ(Drawn(*labels[0]), kStyle);
  EXPECT_FLOAT_EQ(Drawn(*labels[1]), kStyle);
  // The long word moves to the other button. Both are equally wide, so the size must come back to
  // exactly the earlier one, now led by the first label.
  labels[0]->text = "Datenschutzerklärung";
  scene.Frame(0.01);
  EXPECT_FLOAT_EQ(Drawn(*labels[1]), shrunk);
}

}  // namespace
