// The gift on the menu, the crossbow offer, the market's snapping rows and
// the shop button's first-visit halo, through the built interface.
#include "InterfaceFixture.h"
#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"
#include "progress/PopUpShopRandom.h"
#include "ui/SnapScroling.h"

namespace interface_test {
namespace {

class InterfaceExtras : public InterfaceWorld {
 protected:
  // withCatalogue has to be set before Build, which reads it to decide whether the shop gets the
  // game's crossbows and arrows. The market and offer tests need them.
  void SetUp() override {
    withCatalogue = true;
    Build();
    Frame();
  }
  // A frame is 0.01 s, so Run(1.5) drives 150 frames. This hides the fixture's Run, which rounds
  // the count instead of cutting it off.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) Frame();
  }
  // The SnapScroling sits on the content that moves, not on the named row, so it is reached
  // through the row's ScrollRect.
  SnapScroling& Snap(const std::string& row) {
    auto object = scene.Find(row, true);
    auto* scroll = object ? object->GetComponent<engine::ScrollRect>() : nullptr;
    EXPECT_NE(scroll, nullptr) << row;
    return *scroll->content->object().GetComponent<SnapScroling>();
  }
  float ContentX(SnapScroling& snap) {
    return snap.object().GetComponent<engine::RectTransform>()->anchoredPosition().x;
  }
};

TEST_F(InterfaceExtras, TheGiftPaysTwentyToThirtyNineCoinsThenCountsDown) {
  engine::Button* gift = scene.Find("GiftButton", true)->GetComponent<engine::Button>();
  ASSERT_TRUE(gift->interactable());
  EXPECT_EQ(TextOf("GiftReadyLabel"), "Free gift!");
  Press("GiftButton");
  Run(0.1);
  // The gift's amount varies, so it is read back from the balance. That works because the fixture
  // opens fresh in-memory preferences and nothing else has paid coins yet.
  const int paid = stats->GetCurCoinsAmount();
  EXPECT_GE(paid, 20);
  EXPECT_LE(paid, 39);
  EXPECT_EQ(TextOf("GiftCoinAmount"), "+" + std::to_string(paid));
  EXPECT_FALSE(gift->interactable());
  const std::string left = TextOf("GiftReadyLabel");
  // The countdown runs from four hours, and a second may tick over between the payment and this
  // reading.
  EXPECT_TRUE(left == "04:00:00" || left == "03:59:59") << left;
  // The driver is called directly because a refusal is expected: Press would fail the test on the
  // non-empty reason.
  EXPECT_NE(engine::PressButton(scene, "GiftButton", Runner()), "");  // no second gift
  EXPECT_EQ(stats->GetCurCoinsAmount(), paid);
}

TEST_F(InterfaceExtras, TheOfferHoldsPlayAndClosingResumesIt) {
  ASSERT_TRUE(game->PopUpRand);
  EXPECT_FALSE(game->PopUpRand->object().activeSelf());
  Press("PlayButton");
  Run(1.5);
  // Play is switched on explicitly, so that IsPlaing being false further down can only come from
  // the offer.
  game->Playing(true);
  game->ShowAddCrossbow();
  Run(0.5);
  EXPECT_TRUE(game->PopUpRand->object().activeSelf());
  EXPECT_FALSE(game->IsPlaing);
  const int offered = game->PopUpRand->randCrossbow;
  // Zero stands for nothing to offer, as the test with every crossbow owned shows, so a real offer
  // is above it.
  EXPECT_GT(offered, 0);
  EXPECT_NE(TextOf("OfferCrossbowName"), "");
  Press("OfferCloseButton");
  Run(0.5);
  EXPECT_FALSE(game->PopUpRand->object().activeSelf());
  EXPECT_TRUE(game->IsPlaing);
  EXPECT_FALSE(SingletonObj<ShopController>::Instance()->inGame);
}

TEST_F(InterfaceExtras, TakingTheOfferGrantsTheCrossbowAndPutsItInUse) {
  Press("PlayButton");
  Run(1.5);
  game->Playing(true);
  game->ShowAddCrossbow();
  Run(0.5);
  // Read while the popup is still up, to compare with the crossbow in use once the offer is taken.
  const int offered = game->PopUpRand->randCrossbow;
  Press("OfferTakeButton");
  Run(0.5);
  EXPECT_EQ(stats->GetCurCross(), offered);
  EXPECT_FALSE(game->PopUpRand->object().activeSelf());
  EXPECT_TRUE(game->IsPlaing);
}

// With nothing left to offer the popup says so, offers only its close and
// shows none of a crossbow's detail.
TEST_F(InterfaceExtras, WithEveryCrossbowOwnedTheOfferSaysSoAndOffersOnlyItsClose) {
  // The loop takes references, so the shop's own entries become owned. This has to happen before
  // ShowAddCrossbow, which picks what to offer.
  for (auto& crossbow : SingletonObj<ShopController>::Instance()->CrossBows) {
    crossbow.StatePurchase = 1;
  }
  Press("PlayButton");
  Run(1.5);
  game->Playing(true);
  game->ShowAddCrossbow();
  Run(0.5);
  ASSERT_TRUE(game->PopUpRand->object().activeSelf());
  EXPECT_EQ(game->PopUpRand->randCrossbow, 0);

  std::vector<std::string> shownTexts;
  // Collects the names of the texts on show and also fails on a blank one, so a detail label left
  // visible but emptied does not pass.
  for (const auto& entry : engine::TextContents(scene)) {
    EXPECT_NE(entry.text, "") << entry.name << " is blank";
    shownTexts.push_back(entry.name);
  }
  const auto shown = [&](const std::string& name) {
    return std::find(shownTexts.begin(), shownTexts.end(), name) != shownTexts.end();
  };
  EXPECT_TRUE(shown("OfferNoneText"));
  EXPECT_FALSE(shown("OfferTitle"));
  EXPECT_FALSE(shown("OfferCrossbowName"));
  const auto buttons = engine::ButtonNames(scene);
  EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "OfferTakeButton"), 0);
  Press("OfferCloseButton");
  Run(0.5);
  EXPECT_FALSE(game->PopUpRand->object().activeSelf());
  EXPECT_TRUE(game->IsPlaing);
}

TEST_F(InterfaceExtras, MarketRowsSettleOnAPanelAndTheStepButtonsMoveOne) {
  parts.helper->ShowMarket();
  Run(0.3);
  for (const std::string row : {"Crossbow", "Arrow"}) {
    SCOPED_TRACE(row);
    Press(row == "Arrow" ? "ArrowsTabButton" : "CrossbowsTabButton");
    Run(0.3);
    SnapScroling& snap = Snap(row + "Row");
    ASSERT_EQ(snap.panCount, 12);
    // Dragging to the left brings later panels into view, from which the row then has to settle by
    // itself.
    ASSERT_EQ(engine::DragScrollView(scene, row + "Row", -300, Runner()), "");
    Run(3);
    const int settled = snap.selectedPanId;
    // A panel above 0 proves that the drag moved the row, and leaves one to the left for the step
    // button below.
    EXPECT_GT(settled, 0);
    // pansPos holds the content position that centres each panel, so a settled row rests within 1
    // unit of the entry for its selected panel.
    EXPECT_NEAR(ContentX(snap), snap.pansPos[static_cast<size_t>(settled)].x, 1);
    Press(row + "sLeftButton");
    Run(2);
    EXPECT_EQ(snap.selectedPanId, settled - 1);
    EXPECT_NEAR(ContentX(snap), snap.pansPos[static_cast<size_t>(settled - 1)].x, 1);
  }
  SnapScroling& arrows = Snap("ArrowRow");
  // Of the twelve panels, counted from 0, the grant panels are the last six.
  EXPECT_EQ(arrows.firstGrantPanel, 6);
  EXPECT_EQ(arrows.lastGrantPanel, 11);
}

TEST_F(InterfaceExtras, TheShopHaloBreathesUntilTheShopIsOpened) {
  engine::Animator* halo = scene.Find("ShopHalo", true)->GetComponent<engine::Animator>();
  EXPECT_TRUE(halo->enabled());
  // No visit is stored yet; opening the shop writes 1 under this key, and the test after this one
  // starts from that value.
  EXPECT_EQ(engine::Platform::prefs().GetInt("hover_shop"), 0);
  Press("ShopButton");
  EXPECT_FALSE(halo->enabled());
  EXPECT_FALSE(halo->object().activeSelf());
  EXPECT_EQ(engine::Platform::prefs().GetInt("hover_shop"), 1);
}

// A later start reads the stored use: the halo stays still on the new scene.
class ShopHaloAfterUse : public InterfaceWorld {};

// Uses a fixture without a SetUp of its own, because the preference must be stored before Build
// for the new scene to find it.
TEST_F(ShopHaloAfterUse, StaysStoppedOnANewScene) {
  engine::Platform::prefs().SetInt("hover_shop", 1);
  Build();
  Frame();
  EXPECT_FALSE(scene.Find("ShopHalo", true)->GetComponent<engine::Animator>()->enabled());
}

}  // namespace
}  // namespace interface_test
