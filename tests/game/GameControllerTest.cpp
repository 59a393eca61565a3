/*
 * Drives the game flow through whole runs: starting, winning, losing, continuing and restarting,
 * with bosses, popups and the crossbow offer in between. Each test starts from the world built by
 * GameWorld, calls the controller as the menus would, and steps simulated time with Run to let
 * delayed calls come due. Most levels are won through StickOne and CompleteLevel, which skip the
 * flight and so keep physics out of the timing. Checks placed just before and after a delay pin
 * down when a step happens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "common/RunStages.h"

namespace testing_world {
namespace {

using Popup = PopupBase::PopupType;

// Adds shortcuts for winning a level to the shared world; they need a level that has already been
// started.
class RunTest : public GameWorld {
 protected:
  // Fires the waiting arrow and sticks it at once, as a hit would.
  void StickOne() {
    // Taken before Fire, so that the arrow fixed below is the one that was waiting, whatever Fire
    // does to CurBullet.
    auto arrow = game->level->CurBullet;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(arrow);
    game->level->Fire();
    arrow->Fix();
  }
  void CompleteLevel() {
    // Counted once before the loop, because PushedBullets grows with each arrow. With 2 arrows, a
    // count redone on each pass would stop the loop after the first.
    const int needed = game->level->BulletAmount - game->level->PushedBullets;
    for (int i = 0; i < needed; ++i) StickOne();
  }
};

TEST_F(RunTest, GeneratorFillsTheMarkedSlotsWhileTheBudgetLasts) {
  // Several seeds, since the range and the budget must hold for whatever values are drawn.
  for (uint64_t seed : {1u, 2u, 3u, 99u}) {
    scene.random().Seed(seed);
    const auto result = game->Generator({0, 1, 0, 1, 1}, 2);
    ASSERT_EQ(result.size(), 5u);
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(result[2], 0);
    EXPECT_GE(result[1], 2);
    EXPECT_LE(result[1], 9);
    EXPECT_GE(result[3], 2);
    EXPECT_LE(result[3], 9);
    EXPECT_EQ(result[4], 0) << "the third marked slot is past the budget";
  }
}

TEST_F(RunTest, GeneratorRepeatsWithTheSameSeed) {
  scene.random().Seed(1234);
  const auto first = game->Generator({1, 1, 1, 1, 1, 1}, 6);
  // Seeding again puts the generator back to the same start; without it the second call would go
  // on from where the first left off.
  scene.random().Seed(1234);
  const auto second = game->Generator({1, 1, 1, 1, 1, 1}, 6);
  EXPECT_EQ(first, second);
  for (int v : first) {
    EXPECT_GE(v, 2);
    EXPECT_LE(v, 9);
  }
  EXPECT_FALSE(game->needGenearteSequence);
}

// The levels played before a saved stage are those of assets/stages.json (each
// stage's ordinary levels and its boss); the points are the game's fixed
// award for reaching that stage.
TEST_F(RunTest, ContinuingASavedStageSetsTheCountersOfAFullPlay) {
  const std::vector<LevelPreference> stages = scene::LoadStages();
  ASSERT_GE(stages.size(), static_cast<size_t>(kLastSavableStage));
  struct Case {
    int saved, points;
  };
  int levels = 0;
  for (const Case c : {Case{1, 60}, Case{2, 143}, Case{3, 249}}) {
    SCOPED_TRACE("saved stage " + std::to_string(c.saved));
    // The sum carries over from case to case, so the saved stages must rise by one from 1. The
    // added 1 is the stage's boss.
    levels += stages[static_cast<size_t>(c.saved - 1)].SimpleLevelCount + 1;
    engine::Platform::prefs().SetInt("SaveLev", c.saved);
    stats->InitStats();
    // Clears the counters left by the previous case, so the continue has to set them afresh.
    game->RestartLevel();
    game->StContinueGame();
    EXPECT_EQ(game->curStageIndex, c.saved);
    EXPECT_EQ(game->curLevelIndex, 0);
    EXPECT_EQ(game->countLevel, levels);
    EXPECT_EQ(stats->CurPoints, c.points);
  }
}

TEST_F(RunTest, SavedStageZeroAndANewGameLeaveTheCountersAlone) {
  game->StContinueGame();
  EXPECT_EQ(game->curStageIndex, 0);
  EXPECT_EQ(game->countLevel, 0);

  // A new game must ignore the saved stage, so one is stored here to tempt it.
  engine::Platform::prefs().SetInt("SaveLev", 2);
  stats->InitStats();
  game->RestartLevel();
  game->StNewGame();
  EXPECT_EQ(game->curStageIndex, 0);
  EXPECT_EQ(stats->CurPoints, 0);
}

TEST_F(RunTest, AWonLevelLeadsToTheNextPositionAfterItsDelays) {
  game->StNewGame();
  ASSERT_TRUE(game->level);
  EXPECT_TRUE(game->IsPlaing);
  // The stage asks for 5 arrows and 3 are taken off.
  EXPECT_EQ(game->level->BulletAmount, 2);
  CompleteLevel();
  EXPECT_EQ(game->countLevel, 1);
  EXPECT_EQ(stats->CurPoints, 2);
  // The win counts at once, but play returns only between 4 and 5 seconds later. The two checks
  // sit on either side of that moment.
  Run(4.0);
  EXPECT_FALSE(game->IsPlaing) << "StartNewLevel holds play";
  EXPECT_EQ(game->curLevelIndex, 1);
  Run(1.0);
  EXPECT_TRUE(game->IsPlaing);
  EXPECT_EQ(game->level->PushedBullets, 0);
}

TEST_F(RunTest, ARunBeginsAtItsFirstLevelAndIsOverAtTheNextRestart) {
  int begun = 0, over = 0;
  game->OnRunStart.AddListener([&] { ++begun; });
  game->OnRunOver.AddListener([&] { ++over; });
  // Restarting before a run has begun must not report one as over.
  game->RestartLevel();
  EXPECT_EQ(over, 0) << "no run was open";
  game->StNewGame();
  CompleteLevel();
  Run(5.0);
  ASSERT_EQ(game->curLevelIndex, 1);
  EXPECT_EQ(begun, 1) << "the next level is the same run";
  game->RestartLevel();
  game->StartGame();
  EXPECT_EQ(over, 1);
  EXPECT_EQ(begun, 2);
}

TEST_F(RunTest, TheBossFollowsTheOrdinaryLevelsAndFiresOnlyAfterTwoSeconds) {
  game->StNewGame();
  // Levels 0 and 1 are the ordinary ones, so the third position is the boss. Each wait of 5
  // seconds covers the delays after a win.
  for (int i = 0; i < 2; ++i) {
    CompleteLevel();
    Run(5.0);
  }
  EXPECT_TRUE(game->isBossLevel);
  EXPECT_TRUE(PopupShown(Popup::BOSSLEVEL));
  EXPECT_EQ(game->level->type, LevelType::Boss);
  EXPECT_FALSE(game->IsPlaing);
  Run(2.0);
  EXPECT_TRUE(game->IsPlaing);
  CompleteLevel();
  Run(2.0);
  EXPECT_TRUE(PopupShown(Popup::BOSSDEFEATED));
  Run(3.0);
  EXPECT_EQ(game->curStageIndex, 1);
  EXPECT_EQ(game->curLevelIndex, 0);
  EXPECT_TRUE(game->isBossLevel) << "the next level waits for the popup";
  // Hiding the popup is what releases the next level; the single frame after it lets the flow
  // notice.
  helper->hidePopUp();
  Run(0.01);
  EXPECT_FALSE(game->isBossLevel);
  EXPECT_TRUE(game->IsPlaing);
}

TEST_F(RunTest, TheLastBossEndsTheRunWithTheEndOfGamePopup) {
  // The position is set before StNewGame, which starts from the position it finds. Index 2 is the
  // boss, after levels 0 and 1.
  game->curStageIndex = 5;
  game->curLevelIndex = 2;
  game->StNewGame();
  Run(2.0);
  CompleteLevel();
  Run(5.0);
  EXPECT_EQ(game->curStageIndex, 6);
  EXPECT_TRUE(PopupShown(Popup::ENDGAME));
  EXPECT_FALSE(PopupShown(Popup::BOSSDEFEATED)) << "no boss-defeated popup after stage 5";
}

TEST_F(RunTest, ALossOpensTheSecondChanceAfterItsDelay) {
  struct Case {
    bool boss;
    double delay;
  };
  for (const Case c : {Case{false, 1.5}, Case{true, 3.0}}) {
    // Has to come before the index is set, because a restart returns it to 0.
    game->RestartLevel();
    game->curLevelIndex = c.boss ? 2 : 0;
    helper->hidePopUp();
    game->StNewGame();
    // Gets past the two seconds in which a boss level holds play.
    Run(2.0);
    const int losses = game->CountLose;
    game->level->MisTarget();
    EXPECT_FALSE(game->IsPlaing);
    EXPECT_EQ(game->CountLose, losses + 1);
    // Stops 0.05 s short of the delay, and the next Run ends 0.05 s after it: 1.45 s and 1.55 s
    // for an ordinary level.
    Run(c.delay - 0.05);
    EXPECT_FALSE(PopupShown(Popup::SECONDCHANCE));
    Run(0.1);
    EXPECT_TRUE(PopupShown(Popup::SECONDCHANCE));
  }
}

// Between the loss and its second chance nothing gives play back: not the
// pause's resume, not the closing of the crossbow offer; only a continue.
TEST_F(RunTest, ALostLevelPlaysAgainOnlyThroughItsContinue) {
  struct Case {
    const char* way;
    std::function<void()> resume;
  };
  const Case cases[] = {
      {"Playing(true)", [this] { game->Playing(true); }},
      {"Play()", [this] { game->Play(); }},
      {"ClosePopupCrossbow()",
       [this] {
         // The offer raises inGame when it appears during play, so closing it here takes place in
         // the same state.
         shop->inGame = true;
         game->ClosePopupCrossbow();
       }},
  };
  for (const Case& c : cases) {
    game->RestartLevel();
    game->StNewGame();
    StickOne();
    auto level = game->level;
    level->MisTarget();
    c.resume();
    EXPECT_FALSE(game->IsPlaing) << c.way;
    const int stuck = level->PushedBullets;
    level->Fire();
    EXPECT_EQ(level->ArrowsInFlight(), 0) << c.way << ": a lost level fires nothing";
    // Time enough for an arrow to land, had one left despite the loss.
    Run(1);
    EXPECT_EQ(level->PushedBullets, stuck) << c.way;
    game->Continue();
    EXPECT_TRUE(game->IsPlaing) << c.way;
    level->Fire();
    EXPECT_EQ(level->ArrowsInFlight(), 1) << c.way << ": after the continue it fires";
  }
}

TEST_F(RunTest, RestartGoesBackToTheFirstLevelUnlessThePositionIsKept) {
  game->StNewGame();
  CompleteLevel();
  Run(5.0);
  ASSERT_EQ(game->curLevelIndex, 1);
  game->RestartLevel();
  EXPECT_EQ(game->curLevelIndex, 0);
  EXPECT_EQ(game->countLevel, 0);
  EXPECT_EQ(stats->CurPoints, 0);

  game->StartGame();
  CompleteLevel();
  Run(5.0);
  // Asks the next restart to keep the position, so it must be called before RestartLevel.
  game->needreset(true);
  game->RestartLevel();
  EXPECT_EQ(game->curLevelIndex, 1);
}

TEST_F(RunTest, TheOfferIsScheduledAtTheLevelStartAfterEnoughLosses) {
  LogCapture log;
  game->CountLose = game->LoseToShowAdd;
  game->StNewGame();
  EXPECT_TRUE(game->invokeStarted);
  EXPECT_TRUE(game->IsInvoking("ShowAddCrossbow"));
  game->IsPlaing = false;  // a popup is up when it comes due
  // The offer comes due in this time but finds play held, so it is put off and stays scheduled
  // instead of being lost. It then appears within the next 10 seconds.
  Run(30.05);
  EXPECT_FALSE(log.Has("ShowAddCrossbow()"));
  EXPECT_TRUE(game->IsInvoking("ShowAddCrossbow"));
  game->IsPlaing = true;
  Run(10.0);
  EXPECT_TRUE(log.Has("ShowAddCrossbow()"));
  EXPECT_EQ(game->CountLose, 0);
  EXPECT_FALSE(game->IsPlaing);
  EXPECT_TRUE(shop->inGame);
}

TEST_F(RunTest, TheBackKeyLeavesTheMarketOnly) {
  int backs = 0;
  game->OnBtnBackClick.AddListener([&] { ++backs; });
  ui->ShowScreen(ScreenBase::ScreenType::SETTINGS);
  scene.input().backPressed = true;
  scene.Frame(0.01);
  EXPECT_EQ(backs, 0);
  ui->ShowScreen(ScreenBase::ScreenType::MARKET);
  scene.input().backPressed = true;
  scene.Frame(0.01);
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(ui->IsCurrentScreen(ScreenBase::ScreenType::MAIN_MENU));
}

}  // namespace
}  // namespace testing_world
