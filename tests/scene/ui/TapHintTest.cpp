/*
 * Starts a level from the menu on a German device and checks when the tap hint is visible: on the
 * first level only, from the opening of the play screen until an arrow is fired.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "engine/ui/UIText.h"
#include "game/LevelController.h"

namespace interface_test {
namespace {

class TapHintTest : public InterfaceWorld {
 protected:
  TapHintTest() : InterfaceWorld("de") {
    Build();
    Frame();  // the consent panel, answered at an earlier start, steps aside
  }
  bool HintShown() {
    auto hint = scene.Find("TapHintText");
    return static_cast<bool>(hint);
  }
  // Dereferences the object directly, so call it only after HintShown has been asserted.
  std::string HintText() { return scene.Find("TapHintText")->GetComponent<engine::UIText>()->text; }
};

TEST_F(TapHintTest, TheFirstLevelShowsTheHintInThePlayersLanguageUntilTheFirstShot) {
  EXPECT_FALSE(HintShown()) << "not on the menu";
  Press("PlayButton");
  for (int i = 0; i < 25; ++i) Frame();  // the play screen shows 0.2 s after the start
  ASSERT_TRUE(HintShown());
  // rfind from position 0 is a prefix test; more text may follow.
  EXPECT_EQ(HintText().rfind("Tippen zum Schießen", 0), 0u);
  game->level->Fire();
  Frame();
  EXPECT_FALSE(HintShown()) << "gone once an arrow flies";
}

TEST_F(TapHintTest, LaterLevelsShowNoHint) {
  Press("PlayButton");
  // Set before the frames run, so the play screen opens on a later level.
  game->countLevel = 1;
  for (int i = 0; i < 25; ++i) Frame();
  EXPECT_FALSE(HintShown());
}

}  // namespace
}  // namespace interface_test
