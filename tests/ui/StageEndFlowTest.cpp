// A boss beaten, in the whole interface: the boss-defeated popup, the save
// offer and the next level, whenever the player closes the popup.
#include "scene/ui/InterfaceFixture.h"

namespace interface_test {
namespace {

using Popup = PopupBase::PopupType;

struct StageEnd {
  int stage;             // whose boss is beaten
  int saved;             // the saved stage before
  double closeAfter;     // seconds from the popup's appearance to the press
  int icon;              // shown on the save offer; -1: no offer
  const char* scenario;  // for the test's name
};

void PrintTo(const StageEnd& c, std::ostream* os) {
  *os << c.scenario;
}

class StageEndFlow : public InterfaceWorld, public ::testing::WithParamInterface<StageEnd> {
 protected:
  StageEndFlow() {
    Build();
    Frame();
  }
  // Starts the boss of `stage` and sticks its whole quiver at once.
  void BeatBoss(int stage) {
    game->curStageIndex = stage;
    game->curLevelIndex = 2;
    game->StNewGame();
    Run(2.5);
    ASSERT_TRUE(game->IsPlaing);
    StickTheQuiver();
  }
};

TEST_P(StageEndFlow, TheOfferAndTheNextLevelFollowTheBeatenStageWheneverThePopupCloses) {
  const StageEnd c = GetParam();
  engine::Platform::prefs().SetInt("SaveLev", c.saved);
  stats->InitStats();
  BeatBoss(c.stage);
  const auto boss = game->level;
  Run(2.1);
  ASSERT_TRUE(Open(Popup::BOSSDEFEATED));
  Run(c.closeAfter);
  EXPECT_EQ(game->level.get(), boss.get()) << "no level starts behind the popup";
  Press("BossDefeatedContinueButton");
  Run(1.5);
  EXPECT_FALSE(Open(Popup::BOSSDEFEATED));
  EXPECT_EQ(game->curStageIndex, c.stage + 1);
  ASSERT_EQ(Open(Popup::SAVELEVEL), c.icon >= 0);
  if (c.icon >= 0) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Active("SavedStageIcon" + std::to_string(i + 1)), i == c.icon) << "icon " << i;
    }
    Run(4);
    EXPECT_EQ(game->level.get(), boss.get()) << "no level starts behind the save offer";
    Press("SaveLevelButton");
    EXPECT_EQ(engine::Platform::prefs().GetInt("SaveLev", 0), c.stage + 1)
        << "Continue goes on after the beaten stage";
    Run(1.5);
  }
  ASSERT_TRUE(game->level);
  EXPECT_NE(game->level.get(), boss.get());
  EXPECT_FALSE(game->isBossLevel);
  EXPECT_EQ(game->curLevelIndex, 0);
  EXPECT_TRUE(game->IsPlaing);
}

INSTANTIATE_TEST_SUITE_P(
    CloseEarlyOrLate, StageEndFlow,
    ::testing::Values(StageEnd{0, 0, 0.3, 0, "FirstStageClosedAtOnce"},
                      StageEnd{0, 0, 2.5, 0, "FirstStageClosedOnceTheRunMovedOn"},
                      StageEnd{0, 0, 6, 0, "FirstStageClosedLate"},
                      StageEnd{1, 1, 0.3, 1, "SecondStageOverItsOwnSaveClosedAtOnce"},
                      StageEnd{2, 3, 0.3, -1, "ThirdStageBelowALaterSave"},
                      StageEnd{3, 0, 0.3, -1, "FourthStageClosedAtOnce"},
                      StageEnd{3, 0, 6, -1, "FourthStageClosedLate"}),
    [](const auto& info) { return std::string(info.param.scenario); });

}  // namespace
}  // namespace interface_test
