// The random crossbow offer over twelve crossbows, reached the way the game
// flow reaches it: a message to the popup's object.
#include "progress/PopUpShopRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/UIBuild.h"
#include "game/GameFixture.h"
#include "progress/DetailPanelController.h"

namespace {

using testing_world::GameWorld;

class OfferWorld : public GameWorld {
 protected:
  // Twelve crossbows, unlocked except those named; the popup starts hidden.
  // The detail panel sits on the popup's own object, or on a child of it.
  void Build(const std::set<int>& locked, bool panelOnChild = false) {
    // Some tests call Build in a loop. The list is filled anew, while another popup is added to
    // the same scene; the pointers below and game->PopUpRand then refer to the newest one.
    shop->CrossBows.clear();
    for (int i = 0; i < 12; ++i) {
      PurchaseElement e;
      e.PlayerPrefId = "cross" + std::to_string(i);
      e.StatePurchase = locked.count(i) ? 0 : 1;
      e.kind = PurchaseType::Crossbow;
      shop->CrossBows.push_back(e);
    }
    engine::Scene::BuildScope scope(scene);
    auto canvas = engine::CreateCanvas(scene, "Popups").object().ref();
    auto root = engine::CreateRect(canvas, "PopUpRandom").object().ref();
    offer = &root->AddComponent<PopUpShopRandom>();
    auto panelObject = panelOnChild ? engine::CreateRect(root, "Detail").object().ref() : root;
    panel = &panelObject->AddComponent<DetailPanelController>();
    for (int i = 0; i < 12; ++i) {
      panel->DetailListCrossbow.push_back({nullptr, {"Crossbow " + std::to_string(i)}, {"desc"}});
    }
    panel->NameLBL = engine::CreateText(panelObject, "Name", "none yet").ref<engine::UIText>();
    auto& motion = panelObject->AddComponent<engine::Animator>();
    // "Out" hides its own object at 0.2 s; the waits after a closing are longer than that.
    motion.AddState(engine::Clip("Out", 0.2f).Active("", {{0.2f, false}}));
    offer->detPanel = panel->ref<DetailPanelController>();
    // The child is hidden on its own, so its activeSelf tells whether an offer opened the panel.
    if (panelOnChild) panelObject->SetActive(false);
    root->SetActive(false);
    game->PopUpRand = offer->ref<PopUpShopRandom>();
  }

  // The game flow's offer during play.
  void OfferDuringPlay() {
    game->IsPlaing = true;
    game->ShowAddCrossbow();
  }
  bool PopupOpen() const { return offer->object().activeSelf(); }
  std::string ShownName() const { return panel->NameLBL->text; }

  PopUpShopRandom* offer = nullptr;
  DetailPanelController* panel = nullptr;
};

TEST_F(OfferWorld, OnlyLockedCrossbowsFromIndexOneOnAreOffered) {
  struct Case {
    std::set<int> locked;
    std::set<int> offered;
  };
  // Crossbow 0 is locked in the last case and must still not come up, since randCrossbow 0 stands
  // for no offer.
  const Case cases[] = {
      {{7}, {7}},
      {{11}, {11}},
      {{1}, {1}},
      {{0, 3, 5, 9}, {3, 5, 9}},
  };
  for (const Case& c : cases) {
    Build(c.locked);
    std::set<int> seen;
    // With three crossbows drawn evenly, the chance that a given one is missed in 60 showings is
    // (2/3)^60, about 3 in 100 billion.
    for (int showing = 0; showing < 60; ++showing) {
      offer->ShowPopUp();
      seen.insert(offer->randCrossbow);
    }
    EXPECT_EQ(seen, c.offered) << "first locked " << *c.locked.begin();
  }
}

TEST_F(OfferWorld, TheGameFlowsMessageOpensTheOfferAndHoldsPlay) {
  Build({7});
  OfferDuringPlay();
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(offer->randCrossbow, 7);
  EXPECT_EQ(ShownName(), "Crossbow 7");
  Run(1);
  EXPECT_FALSE(game->IsPlaing);
  EXPECT_TRUE(shop->inGame);
}

TEST_F(OfferWorld, WithNothingLockedThePopupOpensEmptyAndHoldsPlayUntilClosed) {
  for (const bool startingLocked : {false, true}) {
    SCOPED_TRACE(startingLocked);
    // Locking crossbow 0 alone must give the same result as locking none, as offers start at index
    // 1.
    Build(startingLocked ? std::set<int>{0} : std::set<int>{});
    OfferDuringPlay();
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(offer->randCrossbow, 0);
    EXPECT_EQ(ShownName(), "none yet") << "no detail is shown";
    Run(2);
    EXPECT_FALSE(game->IsPlaing);

    // Play goes on in the call itself, while "Out" is still running; the popup disappears after
    // it.
    offer->ClosePopUp();
    EXPECT_TRUE(game->IsPlaing);
    Run(0.3);
    EXPECT_FALSE(PopupOpen()) << "\"Out\" ends by hiding the popup";
    EXPECT_TRUE(game->IsPlaing);
  }
}

// A hidden panel cannot play its closing: the empty popup closes at once, and
// the next offer's panel is not closed by a leftover "Out".
TEST_F(OfferWorld, AnEmptyOfferWithItsPanelOnAChildClosesAtOnce) {
  Build({}, true);
  OfferDuringPlay();
  ASSERT_FALSE(panel->object().activeSelf());
  offer->ClosePopUp();
  // No frame runs between ClosePopUp and this check, so the popup cannot be waiting for a clip.
  EXPECT_FALSE(PopupOpen());
  EXPECT_TRUE(game->IsPlaing);

  shop->CrossBows[4].StatePurchase = 0;
  OfferDuringPlay();
  // Half a second is longer than the 0.2 s of "Out", so a closing left over from the empty offer
  // would have hidden the panel by now.
  Run(0.5);
  EXPECT_TRUE(panel->object().activeSelf());
  EXPECT_EQ(ShownName(), "Crossbow 4");
}

TEST_F(OfferWorld, TakingTheOfferPutsTheCrossbowInUseAndResumesPlay) {
  Build({7});
  int crossbowChanges = 0;
  stats->ChangeCrossbowEvent.AddListener([&] { ++crossbowChanges; });
  testing_world::LogCapture log;
  OfferDuringPlay();
  // The take works from randCrossbow, here 7, the one locked item: it is unlocked in the store,
  // put in use and announced once.
  offer->onBuyPressBtn();

  EXPECT_EQ(stats->GetCurCross(), 7);
  EXPECT_EQ(engine::Platform::prefs().GetInt("CurrentCrossbow"), 7);
  EXPECT_EQ(shop->CrossBows[7].StatePurchase, 1);
  EXPECT_EQ(engine::Platform::prefs().GetInt("cross7"), 1);
  EXPECT_EQ(crossbowChanges, 1);
  EXPECT_FALSE(shop->inGame);
  EXPECT_TRUE(game->IsPlaing);
  EXPECT_TRUE(log.Has("Buy new crossbow 7"));
}

TEST_F(OfferWorld, TakingAnEmptyOfferGrantsNothing) {
  Build({});
  // Crossbow 5 is in use first because with 0 in use a wrongly granted 0 would not show.
  stats->SetCurCross(5);
  OfferDuringPlay();
  offer->onBuyPressBtn();
  EXPECT_EQ(stats->GetCurCross(), 5) << "crossbow 0 is no offer, not the starting crossbow";
}

}  // namespace
