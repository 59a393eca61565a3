// The shop over a small hand-made market page: four arrows (two for coins,
// two granted), three crossbows, the page's buttons and labels and a list
// button for every item.
#include <gtest/gtest.h>

#include <map>

#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIBuild.h"
#include "game/CrossbowController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "progress/NotEnoughtCoinBanner.h"
#include "progress/PlayerStats.h"
#include "progress/ShopBTNElem.h"
#include "progress/ShopController.h"

namespace {

using engine::Ref;

// Positions in shop->Arrows, in the order Build fills it. The enum is unscoped so that its values
// can be used as int indices.
enum Arrow { kCoin150, kCoinHalf, kGrantedLocked, kGrantedStart };

PurchaseElement Element(const std::string& key, int state, float price, PurchaseType kind) {
  PurchaseElement e;
  e.PlayerPrefId = key;
  e.StatePurchase = state;
  e.CoinPrica = price;
  e.kind = kind;
  e.spritePurchase = engine::Sprite::Make(engine::Image(20, 10), 100);
  return e;
}

class ShopWorld : public ::testing::Test {
 protected:
  ShopWorld() {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    // The granted arrow of this small catalogue is the one in use.
    store().SetInt("CurrentArrow", kGrantedStart);
  }

  void Build() {
    // The scope reaches past BuildPage, so the shop starts with its catalogue, its page and the
    // list buttons in place; tests can read the first page right after Build.
    engine::Scene::BuildScope scope(scene);
    auto services = scene.CreateObject("Services");
    stats = &services->AddComponent<PlayerStats>();
    shop = &services->AddComponent<ShopController>();
    // The last two arrows have the PaydArrow kind and no price: they are granted, not bought. The
    // states are first values; a state already in the store replaces them when the shop starts.
    shop->Arrows = {Element("a_coin150", 0, 150, PurchaseType::Arrow),
                    Element("a_half", 0, 99.5f, PurchaseType::Arrow),
                    Element("a_granted", 0, 0, PurchaseType::PaydArrow),
                    Element("a_start", 1, 0, PurchaseType::PaydArrow)};
    shop->CrossBows = {Element("c_start", 1, 0, PurchaseType::Crossbow),
                       Element("c_one", 0, 200, PurchaseType::Crossbow),
                       Element("c_two", 0, 300, PurchaseType::Crossbow)};
    // Both lists run parallel to CrossBows. The shop's own figure is 0 for the first crossbow,
    // which the page takes as no speed to show.
    shop->CrossbowsSpeed = {26, 28, 30};
    shop->CrossbowsSpeedInShop = {0, 28, 30};
    BuildPage();
  }

  void BuildPage() {
    auto page = engine::CreateCanvas(scene, "Market").object().ref();
    auto text = [&](const char* name) {
      return engine::CreateText(page, name, "").ref<engine::UIText>();
    };
    auto object = [&](const char* name) { return engine::CreateRect(page, name).object().ref(); };
    auto button = [&](const char* name) {
      return engine::CreateButton(page, name, name).object().ref();
    };
    shop->ViewArrow = engine::CreateImage(page, "ViewArrow").ref<engine::UIImage>();
    shop->ViewCrossbow = engine::CreateImage(page, "ViewCrossbow").ref<engine::UIImage>();
    shop->currArrowTXT = text("currArrowTXT");
    shop->currCrossbowTXT = text("currCrossbowTXT");
    shop->PriceArrow = text("PriceArrow");
    shop->PriceArrIcon = object("PriceArrIcon");
    shop->PriceArrIcon2 = object("PriceArrIcon2");
    shop->PriceCrossbow = text("PriceCrossbow");
    shop->SpeedLblRoot = object("SpeedLblRoot");
    shop->SpeedLbl = text("SpeedLbl");
    shop->GetForCoinsArrowBTN = button("GetForCoinsArrowBTN");
    shop->ShowDetailArrowBTN = button("ShowDetailArrowBTN");
    shop->SelectArrowBTN = button("SelectArrowBTN");
    shop->SelectedArrowBTN = button("SelectedArrowBTN");
    shop->BuyCrossbowBTN = button("BuyCrossbowBTN");
    shop->ShowDetailCrossbowBTN = button("ShowDetailCrossbowBTN");
    shop->SelectCrossbowBTN = button("SelectCrossbowBTN");
    shop->SelectedCrossbowBTN = button("SelectedCrossbowBTN");
    auto bannerObject = scene.CreateObject("Banner", page);
    auto& banner = bannerObject->AddComponent<NotEnoughtCoinBanner>();
    banner.nameTF = engine::CreateText(bannerObject, "BannerText", "").ref<engine::UIText>();
    // The stored CurrLanguage is the position in this list: 1 gives the German text. {0} is
    // replaced by the shortfall.
    banner.langs = {{"en", "Need {0} more"}, {"de", "Noch {0} fehlen"}};
    auto& motion = bannerObject->AddComponent<engine::Animator>();
    motion.AddState(engine::Clip("In", 0.2f));
    motion.AddState(engine::Clip("Out", 0.2f).Active("", {{0.2f, false}}));
    banner.Container = motion.ref<engine::Animator>();
    bannerObject->SetActive(false);
    shop->banner = banner.ref<NotEnoughtCoinBanner>();
    for (auto* list : {&shop->Arrows, &shop->CrossBows}) {
      for (auto& element : *list) {
        auto item = engine::CreateImage(page, element.PlayerPrefId).object().ref();
        auto& elem = item->AddComponent<ShopBTNElem>();
        // The list button gets its kind here but no index; that is expected to come from the shop.
        elem.purchase = element.kind;
        elem.PurchaseImage = engine::CreateImage(item, "Purchase").ref<engine::UIImage>();
        elem.SelectionImage = engine::CreateImage(item, "Selection").ref<engine::UIImage>();
        elem.UseImage = engine::CreateImage(item, "Use").ref<engine::UIImage>();
        element.preference = elem.ref<ShopBTNElem>();
      }
    }
  }

  engine::Preferences& store() { return engine::Platform::prefs(); }
  // A reference that is not set counts as hidden. The test is on the object's own switch, not on
  // its parents.
  bool Shown(const Ref<engine::Object>& o) const { return o && o->activeSelf(); }
  bool Shown(const Ref<engine::UIText>& t) const { return t && t->object().activeSelf(); }
  bool Pressable(const Ref<engine::Object>& o) const {
    return o->GetComponent<engine::Button>()->interactable();
  }
  // Goes through AddCoin with the difference, which may be negative, so it raises CoinEvent like a
  // real change; a test that counts coin events adds its listener after this call.
  void SetCoins(int coins) { stats->AddCoin(coins - stats->GetCurCoinsAmount()); }
  // Passes the element's Kind(), so the shop gets PaydArrow for a granted arrow and has to take it
  // to the same arrow page.
  void SelectArrow(int i) { shop->ChangeSelection(i, shop->Arrows[i].Kind()); }

  engine::Scene scene{11};
  PlayerStats* stats = nullptr;
  ShopController* shop = nullptr;
};

// --- Buying ------------------------------------------------------------------

TEST_F(ShopWorld, ACoinArrowIsBoughtForItsPriceAndPutInUse) {
  Build();
  SetCoins(400);
  int bought = 0, coinEvents = 0;
  shop->OnBuyForCoin.AddListener([&] { ++bought; });
  stats->CoinEvent.AddListener([&] { ++coinEvents; });
  SelectArrow(kCoin150);
  // BuyArrow without an index buys the selected arrow: 400 - 150 leaves 250 with a single coin
  // event, and the arrow goes into use in the same call.
  shop->BuyArrow();
  EXPECT_EQ(stats->GetCurCoinsAmount(), 250);
  EXPECT_EQ(shop->Arrows[kCoin150].StatePurchase, 1);
  EXPECT_EQ(store().GetInt("a_coin150"), 1);
  EXPECT_EQ(stats->GetCurArrow(), kCoin150);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(coinEvents, 1);
  EXPECT_TRUE(Shown(shop->SelectedArrowBTN)) << "the page shows the arrow in use";
  EXPECT_FALSE(Shown(shop->GetForCoinsArrowBTN));
}

// The price is compared as a real number but charged in whole coins cut toward
// zero; the banner's shortfall counts part of a coin as a whole one.
TEST_F(ShopWorld, PricesCompareAsRealNumbersAndChargeWholeCoins) {
  Build();
  SetCoins(99);
  SelectArrow(kCoinHalf);
  shop->BuyArrow();
  EXPECT_EQ(shop->Arrows[kCoinHalf].StatePurchase, 0) << "99.5 is more than 99";
  EXPECT_EQ(stats->GetCurCoinsAmount(), 99);
  EXPECT_TRUE(shop->banner->object().activeSelf());
  EXPECT_EQ(shop->banner->nameTF->text, "Need 1 more") << "99.5 - 99, rounded up";

  SetCoins(100);
  // The refused arrow is still selected, so this second try is for the same one.
  shop->BuyArrow();
  EXPECT_EQ(shop->Arrows[kCoinHalf].StatePurchase, 1);
  EXPECT_EQ(stats->GetCurCoinsAmount(), 1) << "the charge is 99";
}

TEST_F(ShopWorld, ARefusedArrowShowsTheShortfallInThePlayersLanguageAndChangesNothing) {
  // Stored before Build, so the language is in place from the start. The banner then names 150 -
  // 40 = 110 in the text at position 1.
  store().SetInt("CurrLanguage", 1);
  Build();
  SetCoins(40);
  int bought = 0;
  shop->OnBuyForCoin.AddListener([&] { ++bought; });
  SelectArrow(kCoin150);
  EXPECT_TRUE(Shown(shop->GetForCoinsArrowBTN)) << "an arrow above the balance keeps its button";
  shop->BuyArrow();
  EXPECT_TRUE(shop->banner->object().activeSelf());
  EXPECT_EQ(shop->banner->nameTF->text, "Noch 110 fehlen");
  EXPECT_EQ(stats->GetCurCoinsAmount(), 40);
  EXPECT_EQ(shop->Arrows[kCoin150].StatePurchase, 0);
  EXPECT_EQ(stats->GetCurArrow(), kGrantedStart);
  EXPECT_EQ(bought, 0);
}

TEST_F(ShopWorld, AGrantedArrowIsTakenWithoutCoins) {
  Build();
  SetCoins(30);
  int bought = 0;
  shop->OnBuyForCoin.AddListener([&] { ++bought; });
  SelectArrow(kGrantedLocked);
  // The arrow costs nothing, so OnBuyForCoin stays silent and the 30 coins stay; unlocking and
  // putting in use go as for a coin arrow.
  shop->BuyArrow();
  EXPECT_EQ(store().GetInt("a_granted"), 1);
  EXPECT_EQ(stats->GetCurArrow(), kGrantedLocked);
  EXPECT_EQ(stats->GetCurCoinsAmount(), 30);
  EXPECT_EQ(bought, 0);
}

TEST_F(ShopWorld, ACrossbowIsGrantedAndPutInUse) {
  Build();
  int changes = 0;
  stats->ChangeCrossbowEvent.AddListener([&] { ++changes; });
  shop->ChangeSelection(1, PurchaseType::Crossbow);
  // The element has a price of 200 and the purse is empty, yet the crossbow is granted:
  // BuyCrossbow does not charge.
  shop->BuyCrossbow();
  EXPECT_EQ(store().GetInt("c_one"), 1);
  EXPECT_EQ(stats->GetCurCross(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Shown(shop->SelectedCrossbowBTN));
  EXPECT_FALSE(Shown(shop->BuyCrossbowBTN));
}

TEST_F(ShopWorld, BuyingByIndexOnlyUnlocks) {
  Build();
  int bought = 0;
  shop->OnBuyForCoin.AddListener([&] { ++bought; });
  const std::string pageBefore = shop->currArrowTXT->text;
  // The overload with an index asks for no coins and does not put the arrow in use. Arrow 0 is the
  // one on the page after the start, so its take button would be gone had the page been refreshed.
  shop->BuyArrow(kCoin150);
  EXPECT_EQ(store().GetInt("a_coin150"), 1);
  EXPECT_EQ(stats->GetCurArrow(), kGrantedStart);
  EXPECT_EQ(bought, 0);
  EXPECT_TRUE(Shown(shop->GetForCoinsArrowBTN)) << "the page is not refreshed";
}

// --- Reading the catalogue ----------------------------------------------------

TEST_F(ShopWorld, TheShopButtonsHintCountsOnlyLockedCoinArrowsWithinTheBalance) {
  Build();
  shop->Arrows[kCoinHalf].CoinPrica = 75;
  shop->Arrows[kGrantedLocked].CoinPrica = 10;  // granted: never counted
  struct Case {
    int coins;
    bool coinHalfUnlocked;
    bool expected;
  };
  // 75 against 75 is enough, 74 is not. With the 75 arrow owned, the one at 150 decides: 500
  // covers it, 149 does not. The granted arrow at 10 would turn the row of 74 coins into true if
  // it counted.
  const Case cases[] = {{75, false, true},
                        {74, false, false},
                        {500, true, true},
                        {149, true, false},
                        {0, false, false}};
  for (const Case& c : cases) {
    SetCoins(c.coins);
    shop->Arrows[kCoinHalf].StatePurchase = c.coinHalfUnlocked ? 1 : 0;
    // The answer is yes or no, whether a locked coin arrow is within the balance, and not a price.
    EXPECT_EQ(shop->ReturnFirstLockedArrowPrice(), c.expected)
        << c.coins << " coins, arrow of 75 " << (c.coinHalfUnlocked ? "owned" : "locked");
  }
}

TEST_F(ShopWorld, ChangingTheSelectionRefreshesThePageOfItsKind) {
  engine::Log::SetEchoToStderr(false);
  std::vector<std::string> lines;
  engine::Log::SetReceiver(
      [&](const std::string& t, const std::string&, engine::LogKind) { lines.push_back(t); });
  Build();
  // A granted arrow's kind leads to the arrow page too. Positions are shown from 1, so index 2 of
  // four arrows reads 3/4.
  shop->ChangeSelection(2, PurchaseType::PaydArrow);
  shop->ChangeSelection(2, PurchaseType::Crossbow);
  // The receiver refers to the local lines, so it has to be removed before the test returns.
  engine::Log::SetReceiver(nullptr);
  engine::Log::SetEchoToStderr(true);
  EXPECT_EQ(shop->selectedArrow, 2);
  EXPECT_EQ(shop->selectedCrossbow, 2);
  EXPECT_EQ(shop->currArrowTXT->text, "3/4");
  EXPECT_EQ(shop->currCrossbowTXT->text, "3/3");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "2  PaydArrow"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "2  Crossbow"), lines.end());
}

TEST_F(ShopWorld, ThePositionOfTheThirdOfTwelveCrossbowsReads3Of12) {
  Build();
  shop->CrossBows.resize(12, shop->CrossBows[1]);
  // Grown along with the crossbows, because the page looks up the speed at the same index.
  shop->CrossbowsSpeedInShop.resize(12, 40);
  shop->ChangeSelection(2, PurchaseType::Crossbow);
  EXPECT_EQ(shop->currCrossbowTXT->text, "3/12");
}

TEST_F(ShopWorld, TheListButtonsShowLockSelectionAndUse) {
  Build();
  // The selected arrow and the one in use differ here, so the selection mark and the use mark
  // cannot be mixed up unnoticed.
  SelectArrow(kGrantedLocked);
  const auto& buttons = shop->Arrows;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const ShopBTNElem& b = *buttons[i].preference;
    // BuildPage sets no index, so the position has to be filled in at the start; SelectItem below
    // relies on it.
    EXPECT_EQ(b.indexElement, static_cast<int>(i));
    EXPECT_EQ(b.PurchaseImage->color, buttons[i].StatePurchase ? b.Purchased : b.NotPurchased) << i;
    EXPECT_EQ(b.SelectionImage->color, i == kGrantedLocked ? b.Selected : b.NotSelected) << i;
    EXPECT_EQ(b.UseImage->color, i == kGrantedStart ? b.Used : b.UnUsed) << i;
  }
  buttons[kCoin150].preference->SelectItem();
  EXPECT_EQ(shop->selectedArrow, kCoin150) << "a list button selects its own element";
  shop->CrossBows[1].preference->SelectItem();
  EXPECT_EQ(shop->selectedCrossbow, 1);
}

TEST_F(ShopWorld, TheArrowPreviewTakesItsPicturesSizeAndTheCrossbowsKeepsItsBox) {
  Build();
  // Far from the 20 by 10 pictures, so a crossbow preview that took its picture's size would be
  // noticed.
  shop->ViewCrossbow->rectTransform()->SetSize({300, 300});
  SelectArrow(kCoin150);
  shop->ChangeSelection(1, PurchaseType::Crossbow);
  EXPECT_EQ(shop->ViewArrow->sprite, shop->Arrows[kCoin150].spritePurchase);
  EXPECT_EQ(shop->ViewArrow->rectTransform()->size(),
            shop->Arrows[kCoin150].spritePurchase->logicalSize());
  EXPECT_EQ(shop->ViewCrossbow->sprite, shop->CrossBows[1].spritePurchase);
  EXPECT_EQ(shop->ViewCrossbow->rectTransform()->size(), (engine::Vec2{300, 300}));
}

TEST_F(ShopWorld, ACrossbowWithoutAShopSpeedShowsNeitherFigureNorDetails) {
  Build();
  shop->ChangeSelection(1, PurchaseType::Crossbow);
  EXPECT_TRUE(Shown(shop->SpeedLblRoot));
  EXPECT_TRUE(Shown(shop->ShowDetailCrossbowBTN));
  EXPECT_EQ(shop->SpeedLbl->text, "28");
  // Crossbow 0 follows one with a speed, so the figure and the detail button have to be switched
  // off, not just left off.
  shop->ChangeSelection(0, PurchaseType::Crossbow);
  EXPECT_FALSE(Shown(shop->SpeedLblRoot));
  EXPECT_FALSE(Shown(shop->ShowDetailCrossbowBTN));
}

// --- The buttons each state allows -----------------------------------------------

TEST_F(ShopWorld, TheArrowPageShowsWhatEachStateAllows) {
  Build();
  // 120 is less than the 150 of the coin arrow, yet its take button is expected in the locked row:
  // the button depends on the state, not on the balance.
  SetCoins(120);
  struct Column {
    const char* what;
    Arrow arrow;
    bool unlocked;
    bool inUse;
    // detail, price, coin mark, granted mark, take, use, in-use marker
    bool detail, price, coin, granted, take, use, marker;
  };
  // For a coin arrow the price and its mark go away once it is owned. A granted arrow keeps its
  // detail button and mark in all three states.
  const Column columns[] = {
      {"coin arrow locked", kCoin150, false, false, false, true, true, false, true, false, false},
      {"coin arrow in use", kCoin150, true, true, false, false, false, false, false, false, true},
      {"coin arrow owned", kCoin150, true, false, false, false, false, false, false, true, false},
      // A free arrow shows no price rather than a bare 0.
      {"granted locked", kGrantedLocked, false, false, true, false, false, true, true, false,
       false},
      {"granted in use", kGrantedLocked, true, true, true, false, false, true, false, false, true},
      {"granted owned", kGrantedLocked, true, false, true, false, false, true, false, true, false},
  };
  for (const Column& c : columns) {
    shop->Arrows[c.arrow].StatePurchase = c.unlocked ? 1 : 0;
    // Another arrow is put in use for the rows that are not in use. SelectArrow comes last, since
    // it is what redraws the page from these values.
    stats->SetCurArrow(c.inUse ? c.arrow : kGrantedStart);
    // Switched on again for every row, so that hiding it is tested each time.
    shop->PriceCrossbow->object().SetActive(true);
    SelectArrow(c.arrow);
    EXPECT_EQ(Shown(shop->ShowDetailArrowBTN), c.detail) << c.what;
    EXPECT_EQ(Shown(shop->PriceArrow), c.price) << c.what;
    EXPECT_EQ(Shown(shop->PriceArrIcon), c.coin) << c.what;
    EXPECT_EQ(Shown(shop->PriceArrIcon2), c.granted) << c.what;
    EXPECT_EQ(Shown(shop->GetForCoinsArrowBTN), c.take) << c.what;
    EXPECT_EQ(Shown(shop->SelectArrowBTN), c.use) << c.what;
    EXPECT_EQ(Shown(shop->SelectedArrowBTN), c.marker) << c.what;
    EXPECT_FALSE(Shown(shop->PriceCrossbow))
        << c.what << ": the arrow page hides the crossbow's price";
  }
}

TEST_F(ShopWorld, PricesReadInTheirShortestForm) {
  Build();
  // A whole price reads without a decimal point, 200 and not 200.0, while 99.5 keeps its fraction.
  shop->Arrows[kCoin150].CoinPrica = 200;
  SelectArrow(kCoin150);
  EXPECT_EQ(shop->PriceArrow->text, "200");
  SelectArrow(kCoinHalf);
  EXPECT_EQ(shop->PriceArrow->text, "99.5");
  shop->Arrows[kGrantedLocked].CoinPrica = 20;
  SelectArrow(kGrantedLocked);
  EXPECT_TRUE(Shown(shop->PriceArrow)) << "a granted arrow with a price shows it";
  EXPECT_EQ(shop->PriceArrow->text, "20");
  shop->ChangeSelection(2, PurchaseType::Crossbow);
  EXPECT_EQ(shop->PriceCrossbow->text, "300");
}

// A granted arrow's take button is always made pressable; a coin arrow's only
// when affordable, and otherwise it keeps whatever state it had.
TEST_F(ShopWorld, TheTakeButtonIsMadePressableOnlyWhenItCanBeTaken) {
  Build();
  auto* take = shop->GetForCoinsArrowBTN->GetComponent<engine::Button>();
  struct Case {
    Arrow arrow;
    int coins;
    bool pressableBefore;
    bool expected;
  };
  const Case cases[] = {{kCoin150, 150, false, true},
                        {kCoin150, 149, false, false},
                        {kCoin150, 149, true, true},
                        {kGrantedLocked, 0, false, true}};
  for (const Case& c : cases) {
    SetCoins(c.coins);
    take->SetInteractable(c.pressableBefore);
    SelectArrow(c.arrow);
    EXPECT_EQ(take->interactable(), c.expected) << "arrow " << c.arrow << " with " << c.coins;
  }
}

TEST_F(ShopWorld, TheCrossbowPageShowsWhatEachStateAllows) {
  Build();
  struct Column {
    const char* what;
    bool unlocked, inUse;
    bool price, take, use, marker;
  };
  const Column columns[] = {{"locked", false, false, true, true, false, false},
                            {"in use", true, true, false, false, false, true},
                            {"owned", true, false, false, false, true, false}};
  for (const Column& c : columns) {
    shop->CrossBows[1].StatePurchase = c.unlocked ? 1 : 0;
    stats->SetCurCross(c.inUse ? 1 : 0);
    // Switched on so that the redraw of the crossbow page has something to hide.
    shop->PriceArrow->object().SetActive(true);
    shop->ChangeSelection(1, PurchaseType::Crossbow);
    EXPECT_EQ(Shown(shop->PriceCrossbow), c.price) << c.what;
    EXPECT_EQ(Shown(shop->BuyCrossbowBTN), c.take) << c.what;
    EXPECT_EQ(Shown(shop->SelectCrossbowBTN), c.use) << c.what;
    EXPECT_EQ(Shown(shop->SelectedCrossbowBTN), c.marker) << c.what;
    EXPECT_FALSE(Shown(shop->PriceArrow))
        << c.what << ": the crossbow page hides the arrow's price";
  }
}

TEST_F(ShopWorld, AnUnknownPageTypeChangesNothing) {
  Build();
  std::map<std::string, bool> before;
  // States are kept by name. The list items' pictures share names such as Purchase, so they share
  // one entry, which works as long as they are in the same state.
  for (const auto& o : scene.objects()) before[o->name] = o->activeSelf();
  shop->DownButtonSetup(3);
  for (const auto& o : scene.objects()) EXPECT_EQ(o->activeSelf(), before[o->name]) << o->name;
}

// --- Start, reset and the in-game offer ---------------------------------------------

TEST_F(ShopWorld, AtStartStoredStatesWinAndThePagesAreShown) {
  // Arrow 0 is locked in the catalogue and unlocked in the store; the store wins. The key of the
  // granted arrow is missing and gets written.
  store().SetInt("a_coin150", 1);
  Build();
  EXPECT_EQ(shop->Arrows[kCoin150].StatePurchase, 1);
  EXPECT_EQ(store().GetInt("a_granted", -1), 0) << "a missing key gets the first state";
  EXPECT_EQ(shop->currArrowTXT->text, "1/4");
  EXPECT_EQ(shop->currCrossbowTXT->text, "1/3");
  EXPECT_TRUE(Shown(shop->SelectArrowBTN)) << "arrow 0 is owned, not in use";
}

TEST_F(ShopWorld, TheResetSwitchClearsTheStoreBeforeTheShopStarts) {
  store().SetInt("a_coin150", 1);
  store().SetInt("Unrelated", 5);
  {
    engine::Scene::BuildScope scope(scene);
    auto& s = scene.CreateObject("Services")->AddComponent<ShopController>();
    // Set after AddComponent but before the scope ends, so the shop finds it at its start. No page
    // is wired here: the start has to manage without widgets.
    s.resetPrefs = true;
    s.Arrows = {Element("a_coin150", 0, 150, PurchaseType::Arrow)};
  }
  EXPECT_FALSE(store().HasKey("Unrelated"));
  // The key is back, but with the catalogue's 0: the store was emptied first and the missing key
  // then got its first state.
  EXPECT_EQ(store().GetInt("a_coin150", -1), 0);
}

TEST_F(ShopWorld, ResettingKeepsOnlyEveryItemsUnlockState) {
  Build();
  SetCoins(400);
  SelectArrow(kCoin150);
  // Buying gives the reset something to keep, an unlocked arrow, and something to drop, the coins
  // and the arrow in use.
  shop->BuyArrow();
  shop->ResetPreffer();
  std::map<std::string, int> kept;
  // std::get throws if a value is not an int, so a text left in the store would fail the test too.
  for (const auto& [key, value] : store().All()) kept[key] = std::get<int>(value);
  const std::map<std::string, int> expected = {{"a_coin150", 1}, {"a_half", 0},  {"a_granted", 0},
                                               {"a_start", 1},   {"c_start", 1}, {"c_one", 0},
                                               {"c_two", 0}};
  EXPECT_EQ(kept, expected);
  EXPECT_EQ(stats->GetCurCoinsAmount(), 0);
  // With the key gone the getter reads 0; the first value 6 is written when the stats are next
  // loaded.
  EXPECT_EQ(stats->GetCurArrow(), 0);
  EXPECT_EQ(stats->GetCurCross(), 0);
}

class ShopInGame : public ShopWorld {
 protected:
  void BuildLevel() {
    engine::Scene::BuildScope scope(scene);
    game = &scene.CreateObject("Game")->AddComponent<GameController>();
    auto levelObject = scene.CreateObject("Level");
    auto& level = levelObject->AddComponent<LevelController>();
    auto& view = levelObject->AddComponent<CrossbowController>();
    // One look is enough: the tests read currCrossbow, not the object made from it.
    view.CrossBowsTemplates = {[](engine::Scene& s) { return s.CreateObject("CrossbowLook"); }};
    view.instCrossPoint = levelObject;
    level.crosControll = view.ref<CrossbowController>();
    game->level = level.ref<LevelController>();
    crossbowView = &view;
  }
  GameController* game = nullptr;
  CrossbowController* crossbowView = nullptr;
};

TEST_F(ShopInGame, RefreshingTheCrossbowsDuringAnOfferResumesPlayAndLeavesThePage) {
  Build();
  BuildLevel();
  game->IsPlaing = false;
  stats->SetCurCross(2);
  // Selected but not redrawn: the page still shows crossbow 0, so 1/3 afterwards proves that
  // UpdateCrossBow left it alone; a redraw would read 2/3.
  shop->selectedCrossbow = 1;
  shop->inGame = true;
  std::vector<std::string> lines;
  engine::Log::SetEchoToStderr(false);
  engine::Log::SetReceiver(
      [&](const std::string& t, const std::string&, engine::LogKind) { lines.push_back(t); });
  shop->UpdateCrossBow();
  engine::Log::SetReceiver(nullptr);
  engine::Log::SetEchoToStderr(true);
  EXPECT_TRUE(game->IsPlaing);
  EXPECT_FALSE(shop->inGame);
  EXPECT_EQ(crossbowView->currCrossbow, 2) << "the running level shows the new crossbow";
  EXPECT_NE(std::find(lines.begin(), lines.end(), "GameController.Instance.Play();"), lines.end());
  EXPECT_EQ(shop->currCrossbowTXT->text, "1/3") << "the page is left as it was";
  EXPECT_TRUE(Shown(shop->SelectedCrossbowBTN));
}

TEST_F(ShopInGame, TakingTheOfferGrantsTheCrossbowAndPlayGoesOn) {
  Build();
  BuildLevel();
  game->IsPlaing = false;
  shop->inGame = true;  // the offer's take button sets it first
  // Unlike BuyArrow with an index, this also puts the item in use. During an offer it changes the
  // crossbow of the running level too, resumes play and clears inGame.
  shop->BuyCrossbow(2);
  EXPECT_EQ(store().GetInt("c_two"), 1);
  EXPECT_EQ(stats->GetCurCross(), 2);
  EXPECT_EQ(crossbowView->currCrossbow, 2);
  EXPECT_TRUE(game->IsPlaing);
  EXPECT_FALSE(shop->inGame);
}

}  // namespace
