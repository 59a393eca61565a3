// A popup's buttons answer once it has eased in, and hold again while it eases
// out: a quick second tap on the popup before it does not choose anything on
// the one that takes its place.
#include "InterfaceFixture.h"
#include "engine/ui/RectTransform.h"

namespace interface_test {
namespace {

using Popup = PopupBase::PopupType;

struct Opening {
  Popup popup;
  const char* button;
};

void PrintTo(const Opening& c, std::ostream* os) {
  *os << c.button;
}

class PopupOpening : public InterfaceWorld, public ::testing::WithParamInterface<Opening> {
 protected:
  PopupOpening() {
    Build();
    Frame();
  }
};

TEST_P(PopupOpening, ItsButtonsWaitForTheEntrance) {
  const Opening c = GetParam();
  Press("PlayButton");
  Run(0.5);
  parts.ui->ShowPopup(c.popup);
  Run(0.2);
  EXPECT_FALSE(engine::FindButton(scene, c.button)) << "still easing in";
  Run(0.1);
  EXPECT_TRUE(engine::FindButton(scene, c.button)) << "open";
}

INSTANTIATE_TEST_SUITE_P(EveryPopupWithButtons, PopupOpening,
                         ::testing::Values(Opening{Popup::PAUSE, "ResumeButton"},
                                           Opening{Popup::SECONDCHANCE, "PriceContinueButton"},
                                           Opening{Popup::BOSSDEFEATED,
                                                   "BossDefeatedContinueButton"},
                                           Opening{Popup::SAVELEVEL, "SaveLevelButton"},
                                           Opening{Popup::ENDGAME, "PlayAgainButton"}),
                         [](const auto& info) { return std::string(info.param.button); });

// Hidden, a popup eases out as its own buttons close it, its buttons held
// meanwhile; shown again on its way out, it comes back and stays.
TEST_P(PopupOpening, ItEasesOutAndComesBackIfShownOnItsWayOut) {
  const Opening c = GetParam();
  Press("PlayButton");
  Run(0.5);
  parts.ui->ShowPopup(c.popup);
  Run(0.4);
  parts.ui->ShowPopup(Popup::NONE);
  Frame();
  EXPECT_TRUE(Open(c.popup)) << "on its way out";
  EXPECT_FALSE(engine::FindButton(scene, c.button)) << "and its buttons held";
  Settle();
  EXPECT_FALSE(Open(c.popup));

  parts.ui->ShowPopup(c.popup);
  Run(0.4);
  parts.ui->ShowPopup(Popup::NONE);
  Run(PopupMotion::kOutTime / 2);
  parts.ui->ShowPopup(c.popup);
  Run(1);
  EXPECT_TRUE(Open(c.popup)) << "back";
  EXPECT_TRUE(engine::FindButton(scene, c.button));
}

class DoubleTap : public InterfaceWorld {
 protected:
  DoubleTap() {
    Build();
    Frame();
  }
  void TapAt(engine::Vec2 at) {
    auto& input = scene.input();
    input.pointerPosition = at;
    input.pointerPressed = input.pointerHeld = true;
    Frame();
    input.pointerHeld = false;
    input.pointerReleased = true;
    Frame();
  }
};

// The boss-defeated popup's Continue is where the save offer's Save appears.
TEST_F(DoubleTap, TheSecondTapOnContinueDoesNotSaveTheStage) {
  game->curLevelIndex = 2;  // the first stage's boss
  Press("PlayButton");
  Run(2.5);
  StickTheQuiver();
  Run(2.5);
  ASSERT_TRUE(Open(Popup::BOSSDEFEATED));
  const engine::Vec2 onContinue =
      engine::RectOf(*scene.Find("BossDefeatedContinueButton"))->WorldRect().Center();
  ASSERT_TRUE(
      engine::RectOf(*scene.Find("SaveLevelButton", true))->WorldRect().Contains(onContinue));
  TapAt(onContinue);
  Frame();
  TapAt(onContinue);
  Run(1);
  EXPECT_TRUE(Open(Popup::SAVELEVEL)) << "the offer waits for the player's choice";
  EXPECT_EQ(engine::Platform::prefs().GetInt("SaveLev", 0), 0);
}

}  // namespace
}  // namespace interface_test
