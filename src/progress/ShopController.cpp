/*
 * Runs the market: two catalogues, each with a selected entry and one in use. Unlock states live
 * in the entries, while the coins and the choices in use live in PlayerStats. A press in the list
 * goes through ChangeSelection to UpdateArrow or UpdateCrossBow, which repaint the list, the large
 * picture and the buttons below. Buying a selected entry unlocks it first, then SetArrow or
 * SetCrossbow writes the choice to PlayerStats and refreshes again. While inGame is set,
 * UpdateCrossBow resumes the running level instead of painting the page, so the flag has to be
 * right before a crossbow is set.
 */
#include "progress/ShopController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Show.h"
#include "common/SingletonObj.h"
#include "engine/core/NumberText.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/CrossbowController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "progress/DetailPanelController.h"
#include "progress/NotEnoughtCoinBanner.h"
#include "progress/PlayerStats.h"
#include "progress/ShopBTNElem.h"

namespace {

using engine::Ref;

const char* NameOf(PurchaseType type) {
  switch (type) {
    case PurchaseType::Arrow:
      return "Arrow";
    case PurchaseType::Crossbow:
      return "Crossbow";
    case PurchaseType::PaydArrow:
      return "PaydArrow";
  }
  return "?";
}

// Null stands for no such entry, be it an empty list, a negative index or one past the end;
// callers test it before use.
PurchaseElement* At(std::vector<PurchaseElement>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

PlayerStats* Stats() {
  return SingletonObj<PlayerStats>::Instance();
}

void Write(const Ref<engine::UIText>& text, std::string value) {
  if (auto t = text) t->text = std::move(value);
}

// The coins still to earn before `price` is affordable: part of a coin counts
// as a whole one, so a price of 99.5 against 99 coins is one coin short.
int CoinsShort(float price, int balance) {
  if (!std::isfinite(price)) return 0;
  const double missing = std::ceil(static_cast<double>(price) - balance);
  // The lower bound keeps the figure at 1 or more, the upper one keeps the cast within int: a
  // double beyond that range has no defined conversion.
  return static_cast<int>(std::clamp(missing, 1.0, double(std::numeric_limits<int>::max())));
}

std::string Position(int selected, size_t count) {
  // Indexes start at 0 and the label at 1: index 4 among 12 entries reads 5/12.
  return std::to_string(selected + 1) + "/" + std::to_string(count);
}

// Lock tint, index and selection frame of every list button.
void RefreshList(std::vector<PurchaseElement>& list, int selected) {
  for (size_t i = 0; i < list.size(); ++i) {
    auto button = list[i].preference;
    if (!button) continue;
    button->SetStateElement(list[i].StatePurchase);
    button->indexElement = static_cast<int>(i);
    if (static_cast<int>(i) == selected) {
      button->StartIndicate();
    } else {
      button->StopIndicate();
    }
  }
}

void MarkInUse(std::vector<PurchaseElement>& list, int current) {
  // Marks are cleared on the whole list first; a current index outside it then leaves no button
  // marked.
  for (auto& element : list) {
    if (auto button = element.preference) button->StopIndicateCurrent();
  }
  if (PurchaseElement* used = At(list, current)) {
    if (auto button = used->preference) button->StartIndicateCurrent();
  }
}

}  // namespace

void ShopController::Awake() {
  // The wipe comes before InitPurchase, which then finds no keys and stores the scene's first
  // states. The refreshes come last because they read the states just loaded.
  if (resetPrefs) engine::Platform::prefs().DeleteAll();
  InitPurchase();
  UpdateArrow();
  UpdateCrossBow();
}

void ShopController::OnEnable() {
  UpdateArrow();
  UpdateCrossBow();
}

void ShopController::ChangeSelection(int i, PurchaseType type) {
  engine::Log::Info(std::to_string(i) + "  " + NameOf(type));
  // Both arrow kinds share one list and one selection, so anything but a crossbow goes there. The
  // index is stored unchecked; At guards its later use.
  if (type == PurchaseType::Crossbow) {
    selectedCrossbow = i;
    UpdateCrossBow();
  } else {
    selectedArrow = i;
    UpdateArrow();
  }
}

void ShopController::UpdateArrow() {
  PlayerStats* stats = Stats();
  CurrArrow = stats ? stats->GetCurArrow() : 0;
  RefreshList(Arrows, selectedArrow);
  const PurchaseElement* selected = At(Arrows, selectedArrow);
  if (auto view = ViewArrow; view && selected && selected->spritePurchase) {
    view->sprite = selected->spritePurchase;
    if (auto* rect = view->rectTransform()) rect->SetSize(selected->spritePurchase->logicalSize());
  }
  MarkInUse(Arrows, CurrArrow);
  DownButtonSetup(selected && selected->Kind() == PurchaseType::PaydArrow ? 2 : 0);
  Write(currArrowTXT, Position(selectedArrow, Arrows.size()));
}

void ShopController::UpdateCrossBow() {
  // Tested first, so that nothing of the page, CurrCrossbow included, changes when an offer was
  // taken in play.
  if (inGame) {
    FinishOfferInGame();
    return;
  }
  PlayerStats* stats = Stats();
  CurrCrossbow = stats ? stats->GetCurCross() : 0;
  RefreshList(CrossBows, selectedCrossbow);
  const PurchaseElement* selected = At(CrossBows, selectedCrossbow);
  if (auto view = ViewCrossbow; view && selected && selected->spritePurchase) {
    view->sprite = selected->spritePurchase;
  }
  int speed = 0;
  if (selected) {
    // CrossbowsSpeedInShop runs parallel to CrossBows. A missing entry or a 0 leaves speed at 0,
    // which hides the label and the detail button below.
    if (static_cast<size_t>(selectedCrossbow) < CrossbowsSpeedInShop.size()) {
      speed = CrossbowsSpeedInShop[static_cast<size_t>(selectedCrossbow)];
    } else {
      engine::Log::Warning("ShopController: no shop speed for crossbow " +
                           std::to_string(selectedCrossbow));
    }
  }
  Show(ShowDetailCrossbowBTN, speed != 0);
  Show(SpeedLblRoot, speed != 0);
  if (speed != 0) Write(SpeedLbl, std::to_string(speed));
  MarkInUse(CrossBows, CurrCrossbow);
  Write(currCrossbowTXT, Position(selectedCrossbow, CrossBows.size()));
  DownButtonSetup(1);
}

// The offer was taken during play: play goes on with the new crossbow on the
// running level; the market's page is not touched.
void ShopController::FinishOfferInGame() {
  inGame = false;
  GameController* game = SingletonObj<GameController>::Instance();
  if (game) game->Play();
  engine::Log::Info("GameController.Instance.Play();");
  if (!game) return;
  if (auto level = game->level) {
    if (auto view = level->crosControll) view->UpdateCrossbow();
  }
}

// Each side hides the other side's price before setting its own widgets, so the refresh that runs
// last decides whose price can show.
void ShopController::DownButtonSetup(int type) {
  switch (type) {
    case 0:
    case 2:
      Show(PriceCrossbow, false);
      ArrowButtons(type == 2);
      break;
    case 1:
      Show(PriceArrow, false);
      CrossbowButtons();
      break;
    default:
      break;
  }
}

void ShopController::ArrowButtons(bool granted) {
  const PurchaseElement* arrow = At(Arrows, selectedArrow);
  if (!arrow) return;
  PlayerStats* stats = Stats();
  const bool locked = arrow->StatePurchase == 0;
  const bool inUse = stats && stats->GetCurArrow() == selectedArrow;
  Show(ShowDetailArrowBTN, granted);
  // A free arrow shows no price at all rather than a bare 0.
  const bool priced = locked && arrow->CoinPrica > 0;
  Show(PriceArrow, priced);
  if (priced) Write(PriceArrow, engine::ShortestText(arrow->CoinPrica));
  Show(PriceArrIcon, locked && !granted);
  Show(PriceArrIcon2, granted);
  Show(GetForCoinsArrowBTN, locked);
  if (auto take = GetForCoinsArrowBTN; take && locked) {
    const int balance = stats ? stats->GetCurCoinsAmount() : 0;
    // Compared as double because float cannot hold every int: a balance of 99,999,999 would round
    // to 100,000,000 and seem enough for a price of 100,000,000.
    const bool affordable = static_cast<double>(arrow->CoinPrica) <= balance;
    if (auto* button = take->GetComponent<engine::Button>(); button && (granted || affordable)) {
      button->SetInteractable(true);
    }
  }
  // Of the get, select and selected buttons exactly one is due: the lock decides first, then
  // whether PlayerStats names this entry.
  Show(SelectArrowBTN, !locked && !inUse);
  Show(SelectedArrowBTN, !locked && inUse);
}

void ShopController::CrossbowButtons() {
  const PurchaseElement* crossbow = At(CrossBows, selectedCrossbow);
  if (!crossbow) return;
  PlayerStats* stats = Stats();
  const bool locked = crossbow->StatePurchase == 0;
  const bool inUse = stats && stats->GetCurCross() == selectedCrossbow;
  Show(PriceCrossbow, locked);
  if (locked) Write(PriceCrossbow, engine::ShortestText(crossbow->CoinPrica));
  Show(BuyCrossbowBTN, locked);
  Show(SelectCrossbowBTN, !locked && !inUse);
  Show(SelectedCrossbowBTN, !locked && inUse);
}

void ShopController::InitPurchase() {
  for (auto& arrow : Arrows) arrow.InitStats();
  for (auto& crossbow : CrossBows) crossbow.InitStats();
}

void ShopController::ResetPreffer() {
  engine::Platform::prefs().DeleteAll();
  InitPurchase();
}

// Answers yes or no rather than with a price: true as soon as one locked arrow of kind Arrow costs
// no more than the balance. With 150 coins and locked arrows at 200 and 120, the first is passed
// over and the second gives true. PaydArrow entries do not count.
bool ShopController::ReturnFirstLockedArrowPrice() const {
  PlayerStats* stats = Stats();
  const int balance = stats ? stats->GetCurCoinsAmount() : 0;
  for (const auto& arrow : Arrows) {
    if (arrow.StatePurchase == 0 && arrow.Kind() == PurchaseType::Arrow &&
        static_cast<double>(arrow.CoinPrica) <= balance) {
      return true;
    }
  }
  return false;
}

void ShopController::BuyArrow() {
  PurchaseElement* arrow = At(Arrows, selectedArrow);
  if (!arrow) return;
  switch (arrow->Kind()) {
    case PurchaseType::Arrow: {
      PlayerStats* stats = Stats();
      const int balance = stats ? stats->GetCurCoinsAmount() : 0;
      // An exact match buys: 200 coins pay for a price of 200. Without PlayerStats the balance is
      // 0 and only a free arrow passes.
      if (static_cast<double>(arrow->CoinPrica) > balance) {
        if (auto shortfall = banner)
          shortfall->ShowNotEnought(CoinsShort(arrow->CoinPrica, balance));
        return;
      }
      arrow->BuyElement();
      // Coins leave before the refresh, so that UpdateArrow judges by the new balance; SetArrow
      // then refreshes once more with the arrow in use.
      if (stats) stats->TakeAwayCoins(arrow->CoinPrica);
      OnBuyForCoin.Invoke();
      UpdateArrow();
      SetArrow();
      break;
    }
    // Nothing is charged here and OnBuyForCoin stays silent; the arrow is unlocked and put in use
    // at once.
    case PurchaseType::PaydArrow:
      arrow->BuyElement();
      UpdateArrow();
      SetArrow();
      break;
    case PurchaseType::Crossbow:
      break;
  }
}

// Unlocks and stores only: coins, selection, the arrow in use and the page stay as they are.
void ShopController::BuyArrow(int i) {
  if (PurchaseElement* arrow = At(Arrows, i)) arrow->BuyElement();
}

void ShopController::BuyCrossbow() {
  PurchaseElement* crossbow = At(CrossBows, selectedCrossbow);
  if (!crossbow) return;
  crossbow->BuyElement();
  UpdateCrossBow();
  SetCrossbow();
}

void ShopController::BuyCrossbow(int indCrossbow) {
  PurchaseElement* crossbow = At(CrossBows, indCrossbow);
  if (!crossbow) {
    engine::Log::Warning("ShopController: no crossbow " + std::to_string(indCrossbow) +
                         " to grant");
    return;
  }
  crossbow->BuyElement();
  // UpdateCrossBow runs inside this call, so a caller in play sets inGame beforehand, as
  // PopUpShopRandom does. The market's own selection is not moved.
  SetCrossbow(indCrossbow);
  inGame = true;
  if (GameController* game = SingletonObj<GameController>::Instance()) game->ClosePopupCrossbow();
}

void ShopController::SetArrow() {
  // Stored first, because UpdateArrow reads the arrow in use back from PlayerStats.
  if (PlayerStats* stats = Stats()) stats->SetCurArrow(selectedArrow);
  UpdateArrow();
}

void ShopController::SetCrossbow() {
  SetCrossbow(selectedCrossbow);
}

void ShopController::SetCrossbow(int index) {
  if (PlayerStats* stats = Stats()) stats->SetCurCross(index);
  UpdateCrossBow();
}

void ShopController::ShowDetailArrow() {
  if (auto panel = dtk) panel->ShowDetail(selectedArrow, PurchaseType::PaydArrow);
}

void ShopController::ShowDetailCrossBow() {
  if (auto panel = dtk) panel->ShowDetail(selectedCrossbow, PurchaseType::Crossbow);
}

const engine::OperationTable& ShopController::Operations() const {
  using engine::Op;
  // BuyArrow, BuyCrossbow and SetCrossbow are overloaded, so the casts pick the versions without
  // arguments; a bare address would be ambiguous.
  static const engine::OperationTable table = engine::OperationTable::Of<ShopController>(
      {{"UpdateArrow", Op(&ShopController::UpdateArrow)},
       {"UpdateCrossBow", Op(&ShopController::UpdateCrossBow)},
       {"InitPurchase", Op(&ShopController::InitPurchase)},
       {"ResetPreffer", Op(&ShopController::ResetPreffer)},
       {"BuyArrow", Op(static_cast<void (ShopController::*)()>(&ShopController::BuyArrow))},
       {"BuyCrossbow", Op(static_cast<void (ShopController::*)()>(&ShopController::BuyCrossbow))},
       {"SetArrow", Op(&ShopController::SetArrow)},
       {"SetCrossbow", Op(static_cast<void (ShopController::*)()>(&ShopController::SetCrossbow))},
       {"ShowDetailArrow", Op(&ShopController::ShowDetailArrow)},
       {"ShowDetailCrossBow", Op(&ShopController::ShowDetailCrossBow)}},
      &Component::Operations());
  return table;
}
