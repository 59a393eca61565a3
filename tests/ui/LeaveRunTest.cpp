// Leaving a run in the middle of a moment (a loss, a win, a beaten boss, the
// gap before the next level): what the run still had coming must not follow
// the player to the menu, the market or a new run.
#include "scene/ui/InterfaceFixture.h"

namespace interface_test {
namespace {

using Popup = PopupBase::PopupType;
using Screen = ScreenBase::ScreenType;

enum class Moment { JustLost, JustWon, BossJustBeaten, GapBeforeNextLevel };
enum class Exit { Menu, Market, NewRun };

struct Leave {
  Moment moment;
  Exit exit;
  const char* scenario;
};

void PrintTo(const Leave& c, std::ostream* os) {
  *os << c.scenario;
}

constexpr int kCoins = 100;  // enough for a continue, should one be offered

class LeaveRun : public InterfaceWorld, public ::testing::WithParamInterface<Leave> {
 protected:
  LeaveRun() {
    Build();
    Frame();
    stats->AddCoin(kCoins);
  }

  void ReachMoment(Moment moment) {
    if (moment == Moment::BossJustBeaten) game->curLevelIndex = 2;  // the stage's boss
    Press("PlayButton");
    Run(moment == Moment::BossJustBeaten ? 2.5 : 0.5);
    ASSERT_TRUE(game->IsPlaing);
    switch (moment) {
      case Moment::JustLost:
        game->level->MisTarget();
        Run(0.3);
        break;
      case Moment::JustWon:
      case Moment::BossJustBeaten:
        StickTheQuiver();
        Run(0.3);
        break;
      case Moment::GapBeforeNextLevel:
        StickTheQuiver();
        Run(4.1);  // the next position is chosen; its level comes 1 s later
        ASSERT_FALSE(game->IsInvoking("StartNewLevel"));
        break;
    }
  }

  void TakeExit(Exit exit) {
    Press("PauseButton");
    Run(0.4);
    Press("PauseMenuButton");
    Run(0.3);
    if (exit == Exit::Market) Press("ShopButton");
    if (exit == Exit::NewRun) Press("PlayButton");
  }

  std::vector<Popup> OpenPopups() const {
    std::vector<Popup> open;
    for (const auto& popup : parts.ui->allPopups) {
      if (popup && popup->object().activeInHierarchy()) open.push_back(popup->popupType);
    }
    return open;
  }
};

TEST_P(LeaveRun, NothingTheRunHadComingFollowsThePlayer) {
  const Leave c = GetParam();
  ReachMoment(c.moment);
  TakeExit(c.exit);
  const auto newLevel = game->level;
  Run(8);  // longer than any delay of a run
  const Screen expected = c.exit == Exit::Menu     ? Screen::MAIN_MENU
                          : c.exit == Exit::Market ? Screen::MARKET
                                                   : Screen::GAME_PLAY;
  EXPECT_TRUE(parts.ui->IsCurrentScreen(expected));
  EXPECT_EQ(OpenPopups(), std::vector<Popup>{});
  EXPECT_FALSE(engine::FindButton(scene, "PriceContinueButton")) << "no continue to pay for";
  EXPECT_EQ(stats->GetCurCoinsAmount(), kCoins);
  if (c.exit == Exit::NewRun) {
    EXPECT_EQ(game->curStageIndex, 0);
    EXPECT_EQ(game->curLevelIndex, 0) << "the new run starts at its first level";
    EXPECT_EQ(game->countLevel, 0);
    EXPECT_TRUE(game->IsPlaing);
    EXPECT_EQ(game->level.get(), newLevel.get()) << "and its level is not built again";
  } else {
    EXPECT_FALSE(game->level) << "no level is built behind the " << c.scenario;
    EXPECT_FALSE(game->IsPlaing);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMomentAndWayOut, LeaveRun,
    ::testing::Values(Leave{Moment::JustLost, Exit::Menu, "LostThenMenu"},
                      Leave{Moment::JustLost, Exit::Market, "LostThenMarket"},
                      Leave{Moment::JustLost, Exit::NewRun, "LostThenNewRun"},
                      Leave{Moment::JustWon, Exit::Menu, "WonThenMenu"},
                      Leave{Moment::JustWon, Exit::Market, "WonThenMarket"},
                      Leave{Moment::JustWon, Exit::NewRun, "WonThenNewRun"},
                      Leave{Moment::BossJustBeaten, Exit::Menu, "BossBeatenThenMenu"},
                      Leave{Moment::BossJustBeaten, Exit::Market, "BossBeatenThenMarket"},
                      Leave{Moment::BossJustBeaten, Exit::NewRun, "BossBeatenThenNewRun"},
                      Leave{Moment::GapBeforeNextLevel, Exit::Menu, "GapThenMenu"},
                      Leave{Moment::GapBeforeNextLevel, Exit::Market, "GapThenMarket"},
                      Leave{Moment::GapBeforeNextLevel, Exit::NewRun, "GapThenNewRun"}),
    [](const auto& info) { return std::string(info.param.scenario); });

// Play or Continue pressed again before the game's page has come: one run,
// one level.
class PressedTwice : public InterfaceWorld, public ::testing::WithParamInterface<const char*> {
 protected:
  PressedTwice() {
    // Continue shows where a stage is saved.
    if (std::string(GetParam()) == "ContinueButton") engine::Platform::prefs().SetInt("SaveLev", 1);
    Build();
    Frame();
  }
};

TEST_P(PressedTwice, OnePressStartsOneRun) {
  Press(GetParam());
  const auto first = game->level;
  ASSERT_TRUE(first);
  Run(0.1);
  Press(GetParam());
  Run(1);
  EXPECT_EQ(game->level.get(), first.get()) << "the level is not built again";
  const auto levels =
      std::count_if(scene.objects().begin(), scene.objects().end(),
                    [](const auto& o) { return o->template GetComponent<LevelController>(); });
  EXPECT_EQ(levels, 1);
  EXPECT_TRUE(parts.ui->IsCurrentScreen(Screen::GAME_PLAY));
  EXPECT_TRUE(game->IsPlaing);
}

INSTANTIATE_TEST_SUITE_P(MenuButtons, PressedTwice,
                         ::testing::Values("PlayButton", "ContinueButton"));

}  // namespace
}  // namespace interface_test
