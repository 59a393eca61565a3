// The interface's structure: one page or popup of each type, every named
// button once, and a play field that leaves every tap to the game.
#include <map>
#include <set>

#include "InterfaceFixture.h"
#include "common/Languages.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UISystem.h"
#include "ui/dotController.h"

namespace interface_test {
namespace {

// Inspects the interface as a finished set of objects: its roots, names, links, dots and the
// places that take a press. The constructor builds and runs no frame, so most checks see the state
// straight after building, with the popups closed. Tests that need a page or popup on show ask the
// UI controller or helper for it directly. The last test does run frames: it starts a level and
// probes the screen point by point through the UI system's raycast.
class InterfaceWiring : public InterfaceWorld {
 protected:
  InterfaceWiring() { Build(); }
};

TEST_F(InterfaceWiring, EveryScreenAndPopupTypeHasExactlyOneRoot) {
  std::map<int, int> screens, popups;
  std::set<const engine::Object*> roots;
  for (const auto& s : parts.ui->allScreens) {
    ASSERT_TRUE(s);
    ++screens[static_cast<int>(s->screenType)];
    roots.insert(&s->object());
  }
  for (const auto& p : parts.ui->allPopups) {
    ASSERT_TRUE(p);
    ++popups[static_cast<int>(p->popupType)];
    roots.insert(&p->object());
    EXPECT_FALSE(p->object().activeSelf()) << p->object().name << " is open at start";
  }
  // The set holds each object once, so equal sizes mean that no two pages or popups share a root
  // object.
  EXPECT_EQ(roots.size(), parts.ui->allScreens.size() + parts.ui->allPopups.size());
  // Indexing the map gives 0 for a type that was never counted, so a missing page fails here just
  // as a doubled one does.
  for (int type = 0; type <= 4; ++type) EXPECT_EQ(screens[type], 1) << "screen type " << type;
  for (int type = 1; type <= 6; ++type) EXPECT_EQ(popups[type], 1) << "popup type " << type;
  EXPECT_EQ(popups.count(0), 0u);
}

TEST_F(InterfaceWiring, EveryPopupDimsTheWholeScreenAndTakesItsPresses) {
  for (const auto& popup : parts.ui->allPopups) {
    // The dimmer must stay the first child of each popup's root, since this is how the test finds
    // it.
    auto dim = popup->object().transform().children().front();
    auto* image = dim->GetComponent<engine::UIImage>();
    ASSERT_NE(image, nullptr) << popup->object().name;
    EXPECT_TRUE(image->raycastTarget);
    parts.ui->ShowPopup(popup->popupType);
    // Measured while the popup is shown; it is hidden again before the next one is opened.
    EXPECT_EQ(image->WorldRect(), engine::kPlayField) << popup->object().name;
    parts.helper->hidePopUp();
  }
}

TEST_F(InterfaceWiring, EveryButtonHasOneUniqueName) {
  const char* kNamed[] = {"PlayButton",
                          "ContinueButton",
                          "SettingsButton",
                          "PauseButton",
                          "SoundSwitch",
                          "LanguageDropdown",
                          "SettingsBackButton",
                          "MarketBackButton",
                          "ResumeButton",
                          "PauseMenuButton",
                          "RestartButton",
                          "LostMenuButton",
                          "BossDefeatedContinueButton",
                          "SaveLevelButton",
                          "SkipSaveButton",
                          "PlayAgainButton",
                          "EndMenuButton"};
  std::map<std::string, int> pressable;
  for (const auto& o : scene.objects()) {
    // Counts whatever carries a Selectable, which is why the sound switch and the language
    // dropdown are in the list above too.
    if (o->GetComponent<engine::Selectable>()) ++pressable[o->name];
  }
  // A name that is missing counts as 0 and fails here. Indexing also adds it to the map, so the
  // loop below reports it again.
  for (const char* name : kNamed) EXPECT_EQ(pressable[name], 1) << name;
  for (const auto& [name, count] : pressable) EXPECT_EQ(count, 1) << name << " is not unique";
}

TEST_F(InterfaceWiring, TheHelperIsWiredAndTheGameKnowsIt) {
  const auto& h = *parts.helper;
  EXPECT_TRUE(game->uiHelper == parts.helper);
  // Points at the helper's own fields, so an unset reference is caught in the loop instead of
  // where a later test would use it.
  for (const auto* field : {&h.bossStage, &h.simpleStage, &h.play, &h.playContinue}) {
    EXPECT_TRUE(*field);
  }
  for (const auto* text : {&h.StageNumber, &h.CoinAmount, &h.MainPoints, &h.MainStage}) {
    EXPECT_TRUE(*text);
  }
  EXPECT_EQ(h.CoinAmount->text, "0");
  ASSERT_EQ(h.dotsList.size(), LevelsPerStage().size());
  for (size_t s = 0; s < h.dotsList.size(); ++s) {
    // Rows follow the order of the stages, and a row has one dot for each ordinary level; the boss
    // level has none.
    EXPECT_EQ(h.dotsList[s]->dots.size(), static_cast<size_t>(LevelsPerStage()[s])) << s;
    // If the two colours were equal, a reached dot could not be told from one still ahead.
    EXPECT_NE(h.dotsList[s]->first, h.dotsList[s]->second);
  }
  EXPECT_TRUE(sound->switchSound == parts.soundSwitch);
  EXPECT_TRUE(sound->controll == parts.soundLabel);
  EXPECT_TRUE(lang->drop == parts.languageDropdown);
  // One font for each language, because fonts are picked by language index.
  EXPECT_EQ(lang->fonts.size(), Languages().size());
}

TEST_F(InterfaceWiring, TheDotsShowTheLevelReachedInTheStageAccent) {
  game->curStageIndex = 3;
  game->curLevelIndex = 2;
  parts.helper->UpdateStageUI(3);
  parts.helper->ShowDots();
  EXPECT_EQ(parts.helper->StageNumber->text, "4/" + std::to_string(game->StageCount()));
  for (size_t s = 0; s < parts.helper->dotsList.size(); ++s) {
    // Only the row of the current stage is on show; with index 3 that is the fourth row.
    EXPECT_EQ(parts.helper->dotsList[s]->object().activeSelf(), s == 3) << s;
  }
  const auto& row = *parts.helper->dotsList[3];
  for (size_t k = 0; k < row.dots.size(); ++k) {
    // The level being played counts as reached: with level index 2, dots 0, 1 and 2 take the first
    // colour and the rest the second.
    EXPECT_EQ(row.dots[k]->color, k <= 2 ? row.first : row.second) << k;
  }
}

// The play field (and the banner strip under it) must take no press while a
// level runs: a tap there is a shot.
TEST_F(InterfaceWiring, NoWidgetTakesAPressInThePlayField) {
  Frame();
  Press("PlayButton");
  for (int i = 0; i < 50; ++i) Frame();
  ASSERT_TRUE(parts.ui->IsCurrentScreen(ScreenBase::ScreenType::GAME_PLAY));
  for (const bool boss : {false, true}) {
    if (boss) {
      // The boss intro's dimmer covers the whole field and would take the presses, so the popup is
      // closed and has eased out before the second sweep. The boss marker is the part left to be
      // tested.
      parts.helper->InitBoss();
      parts.helper->hidePopUp();
      Settle();
    }
    auto& pointer = scene.System<engine::UISystem>();
    // A grid of 16 units: 68 rows from y 200 to 1272 and 45 columns from x 0 to 704, so 3060
    // points in each sweep. It starts below the top strip, where the pause button sits.
    for (float y = 200; y < 1280; y += 16) {
      for (float x = 0; x < 720; x += 16) {
        const engine::UIHit hit = pointer.Raycast({x, y});
        ASSERT_FALSE(hit.graphic) << "(" << x << ", " << y << ") hits "
                                  << hit.graphic->object().name << (boss ? " in a boss level" : "");
      }
    }
  }
  // The counterpart to the empty sweep: the same raycast does find the pause button at its place
  // above y 200, so the misses are not due to a raycast that finds nothing.
  const engine::UIHit pause = scene.System<engine::UISystem>().Raycast({68, 76});
  ASSERT_TRUE(pause.pressHandler);
  EXPECT_EQ(pause.pressHandler->object().name, "PauseButton");
}

}  // namespace
}  // namespace interface_test
