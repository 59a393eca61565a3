// The buttons doing what the player expects, pressed like a finger.
#include <string>

#include "InterfaceFixture.h"
#include "progress/SaveProgressController.h"

namespace interface_test {
namespace {

// Presses the interface's named buttons and checks what follows in the game, the stats, the stored
// preferences and the page or popup on show. The constructor builds the world and runs one frame,
// so a test begins on the main menu with no level. Time moves only by frames of a hundredth of a
// second, run by the tests or by the press driver, so the waits between presses are what lets
// popups ease in and out. Tests that loop over several cases call StartPlaying at the top of each
// pass, so that no case inherits the run before it.
class InterfaceFlow : public InterfaceWorld {
 protected:
  InterfaceFlow() {
    Build();
    Frame();
  }
  // Adding 0.5 before the cast rounds to the nearest frame: Run(0.3) gives 30 frames even if the
  // product lands a hair under 30.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) Frame();
  }
  // A popup that is easing out still counts as open, because its object stays active until the
  // motion ends. Expect false only after Settle or a long enough Run.
  bool Open(PopupBase::PopupType type) const {
    auto popup = parts.ui->ReturnPopUp(type);
    return popup && popup->activeSelf();
  }
  bool OnScreen(ScreenBase::ScreenType type) const { return parts.ui->IsCurrentScreen(type); }
  // The restart and menu buttons of a lost level wait until the offer is gone.
  void TurnDownTheSecondChance() {
    Run(5);
    Press("NoThanksButton");
  }
  // A fresh run from the menu, the last one left as every way back to the menu leaves it.
  void StartPlaying() {
    // The run is dropped before the menu is shown, and the menu must be up before PlayButton can
    // be pressed, so the order matters on the second pass of a loop.
    game->RestartLevel();
    parts.helper->ShowMainMenu();
    Press("PlayButton");
    Run(1.5);
    ASSERT_TRUE(game->level);
  }
};

TEST_F(InterfaceFlow, PlayStartsALevelOnTheHeadsUpDisplay) {
  EXPECT_TRUE(OnScreen(ScreenBase::ScreenType::MAIN_MENU));
  EXPECT_FALSE(game->level);
  // Cleared by hand so that the true expected below can only come from starting through the menu.
  game->playFromStart = false;
  Press("PlayButton");
  Run(0.3);
  EXPECT_TRUE(game->playFromStart);
  EXPECT_TRUE(game->level);
  EXPECT_TRUE(OnScreen(ScreenBase::ScreenType::GAME_PLAY));
  // The label counts stages from one: index 0 of six stages reads 1/6.
  EXPECT_EQ(parts.helper->StageNumber->text, "1/6");
}

TEST_F(InterfaceFlow, ASavedStageOffersContinueWhichResumesIt) {
  // The world is already built, so the preference is written first, then the stats are initialised
  // again and the menu shown again. Only after that does the menu swap Play for Continue.
  engine::Platform::prefs().SetInt("SaveLev", 2);
  stats->InitStats();
  parts.helper->ShowMainMenu();
  EXPECT_FALSE(parts.helper->play->activeSelf());
  Press("ContinueButton");
  Run(0.1);
  EXPECT_EQ(game->curStageIndex, 2);
  EXPECT_TRUE(game->level);
}

TEST_F(InterfaceFlow, PauseHoldsPlayAndResumeGivesItBack) {
  StartPlaying();
  // Puts the flag up first, so that the false after the pause is a change and not a leftover.
  game->Playing(true);
  Press("PauseButton");
  EXPECT_TRUE(Open(PopupBase::PopupType::PAUSE));
  EXPECT_FALSE(game->IsPlaing);
  Run(0.4);
  Press("ResumeButton");
  // Checked before Settle: play comes back with the press itself, not when the popup has finished
  // easing out.
  EXPECT_TRUE(game->IsPlaing);
  Settle();
  EXPECT_FALSE(Open(PopupBase::PopupType::PAUSE));
}

// A level lost just before or while the pause is up waits for its second chance.
TEST_F(InterfaceFlow, ResumeAfterALossGivesNoPlayBack) {
  // Both orders are run: the miss before the pause opens, and the miss while it is open. In each,
  // Resume must leave play stopped and the second chance must still arrive.
  for (const bool lostFirst : {true, false}) {
    StartPlaying();
    game->Playing(true);
    if (lostFirst) game->level->MisTarget();
    Press("PauseButton");
    if (!lostFirst) game->level->MisTarget();
    Run(0.4);
    Press("ResumeButton");
    EXPECT_FALSE(game->IsPlaing) << lostFirst;
    Run(1.5);
    EXPECT_TRUE(Open(PopupBase::PopupType::SECONDCHANCE)) << lostFirst;
    // Closes the second chance popup and lets it ease out, so the next pass starts with nothing
    // open.
    parts.ui->ShowPopup(PopupBase::PopupType::NONE);
    Settle();
  }
}

// Every way back to the menu ends the run: no level is left and the points are gone.
TEST_F(InterfaceFlow, TheMenuButtonsEndTheRun) {
  struct Case {
    PopupBase::PopupType popup;
    const char* button;
  };
  for (const Case c : {Case{PopupBase::PopupType::PAUSE, "PauseMenuButton"},
                       Case{PopupBase::PopupType::SECONDCHANCE, "LostMenuButton"},
                       Case{PopupBase::PopupType::ENDGAME, "EndMenuButton"}}) {
    StartPlaying();
    // Gives the run 40 points, so that the zero checked below shows a reset and not the starting
    // value.
    stats->AddPoint(40);
    parts.ui->ShowPopup(c.popup);
    Run(0.4);
    // Only the lost-level popup needs this step; the menu buttons of the other two are pressed
    // straight after the 0.4 second entrance.
    if (c.popup == PopupBase::PopupType::SECONDCHANCE) TurnDownTheSecondChance();
    Press(c.button);
    Settle();
    EXPECT_FALSE(game->level) << c.button;
    EXPECT_EQ(stats->CurPoints, 0) << c.button;
    EXPECT_TRUE(OnScreen(ScreenBase::ScreenType::MAIN_MENU)) << c.button;
    EXPECT_FALSE(parts.ui->curPopup) << c.button;
    EXPECT_FALSE(Open(c.popup)) << c.button;
  }
}

TEST_F(InterfaceFlow, TryAgainAndPlayAgainStartOverFromTheFirstLevel) {
  for (const char* button : {"RestartButton", "PlayAgainButton"}) {
    StartPlaying();
    // Moves off the first stage, so that index 0 after the press proves the restart.
    game->curStageIndex = 3;
    // Kept for comparison: afterwards there must be a level and it must not be this one, so
    // carrying on with the old level would fail.
    const auto before = game->level;
    const bool lost = std::string(button) == "RestartButton";
    if (lost) {
      parts.helper->showSecond(7);
      EXPECT_EQ(parts.helper->MainStage->text, "7");
    } else {
      parts.helper->ShowEndGamePopUp();
    }
    Run(0.4);
    if (lost) TurnDownTheSecondChance();
    Press(button);
    Settle();
    EXPECT_EQ(game->curStageIndex, 0) << button;
    EXPECT_TRUE(game->level) << button;
    EXPECT_FALSE(game->level == before) << button;
    EXPECT_FALSE(parts.ui->curPopup) << button;
  }
}

TEST_F(InterfaceFlow, SavingStoresTheStageClosesThePopupAndOffersContinue) {
  game->curStageIndex = 2;
  parts.ui->ShowPopup(PopupBase::PopupType::SAVELEVEL);
  parts.ui->ReturnPopUp(PopupBase::PopupType::SAVELEVEL)
      ->GetComponent<SaveProgressController>()
      ->showIcons(1);
  Run(0.4);
  Press("SaveLevelButton");
  EXPECT_EQ(engine::Platform::prefs().GetInt("SaveLev"), 2);
  // Play and Continue take each other's place, and the swap is expected right after the press,
  // while the popup is still easing out.
  EXPECT_TRUE(parts.helper->playContinue->activeSelf());
  EXPECT_FALSE(parts.helper->play->activeSelf());
  EXPECT_TRUE(Open(PopupBase::PopupType::SAVELEVEL)) << "it eases out first";
  Run(0.3);
  EXPECT_FALSE(Open(PopupBase::PopupType::SAVELEVEL));
}

TEST_F(InterfaceFlow, SkippingTheSaveOrClosingTheBossPopupClosesOnlyThatPopup) {
  for (const auto& [type, button] :
       {std::pair{PopupBase::PopupType::SAVELEVEL, "SkipSaveButton"},
        std::pair{PopupBase::PopupType::BOSSDEFEATED, "BossDefeatedContinueButton"}}) {
    parts.ui->ShowPopup(type);
    Run(0.4);
    Press(button);
    Run(0.3);
    EXPECT_FALSE(Open(type)) << button;
  }
  // Checked once after both passes, so it covers the boss popup as well as the skipped save.
  EXPECT_EQ(engine::Platform::prefs().GetInt("SaveLev"), 0) << "skipping saves nothing";
}

TEST_F(InterfaceFlow, TheBossIntroClosesByItself) {
  parts.helper->InitBoss();
  // Sampled at 1.2 and 2.2 seconds with no press between them: the intro must still be up at the
  // first and gone by the second.
  Run(1.2);
  EXPECT_TRUE(Open(PopupBase::PopupType::BOSSLEVEL));
  EXPECT_TRUE(parts.helper->bossStage->activeSelf());
  Run(1.0);
  EXPECT_FALSE(Open(PopupBase::PopupType::BOSSLEVEL));
  EXPECT_TRUE(parts.helper->bossStage->activeSelf()) << "the marker stays for the fight";
}

TEST_F(InterfaceFlow, TheSoundSwitchFlipsTheStoredSettingAndItsLabel) {
  Press("SettingsButton");
  Run(0.6);
  ASSERT_TRUE(OnScreen(ScreenBase::ScreenType::SETTINGS));
  // Read before the first press, so the last check can show that two flips bring back the same
  // label.
  const std::string on = TextOf("SoundSwitchLabel");
  EXPECT_EQ(engine::Platform::prefs().GetInt("PlayerPrefs_SoundsEnable"), 1);
  Press("SoundSwitch");
  EXPECT_EQ(engine::Platform::prefs().GetInt("PlayerPrefs_SoundsEnable"), 0);
  EXPECT_EQ(parts.soundSwitch->value(), 0);
  EXPECT_FALSE(sound->EnableSound);
  EXPECT_EQ(TextOf("SoundSwitchLabel"), TextOf("SoundOffCaption"));
  Press("SoundSwitch");
  EXPECT_EQ(engine::Platform::prefs().GetInt("PlayerPrefs_SoundsEnable"), 1);
  EXPECT_EQ(TextOf("SoundSwitchLabel"), on);
  Press("SettingsBackButton");
  EXPECT_TRUE(OnScreen(ScreenBase::ScreenType::MAIN_MENU));
}

TEST_F(InterfaceFlow, TheMenuBalanceAndTheCounterRollToTheCoins) {
  Run(0.1);
  stats->AddCoin(45);
  // Short enough to catch the roll midway: after 0.2 seconds the balance must lie strictly between
  // 0 and 45.
  Run(0.2);
  const int halfway = std::stoi(TextOf("CoinBalanceAmount"));
  EXPECT_GT(halfway, 0) << "the menu's balance counts up";
  EXPECT_LT(halfway, 45) << "rather than jumping";
  Run(3);
  EXPECT_EQ(TextOf("CoinBalanceAmount"), "45");
  EXPECT_EQ(parts.helper->CoinAmount->text, "45") << "the counter rolls up to the total";
}

TEST_F(InterfaceFlow, TheMenuBalanceShowsCoinsWonAwayFromTheMenuAtOnce) {
  parts.helper->ShowSetting();
  Run(1);
  stats->AddCoin(30);
  parts.helper->ShowMainMenu();
  // Five frames are far fewer than the 0.2 seconds after which the test above still finds the
  // balance rolling, so a full 30 here means it was set and not counted up.
  Run(0.05);
  EXPECT_EQ(TextOf("CoinBalanceAmount"), "30");
}

TEST_F(InterfaceFlow, TheMarketGoesBackToTheMenu) {
  parts.helper->ShowMarket();
  Press("MarketBackButton");
  EXPECT_TRUE(OnScreen(ScreenBase::ScreenType::MAIN_MENU));
}

}  // namespace
}  // namespace interface_test
