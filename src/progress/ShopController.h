#pragma once
// The market: the crossbow and arrow catalogues with their unlock states, the
// launch speed each crossbow gives its arrows, and the market's pages, which
// show the selected item of each catalogue with the buttons its state allows.
// The item in use belongs to PlayerStats; the shop only reads and sets it.
#include <vector>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "progress/PurchaseElement.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine
class NotEnoughtCoinBanner;
class DetailPanelController;

class ShopController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ShopController";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<PurchaseElement> CrossBows;
  std::vector<PurchaseElement> Arrows;
  std::vector<int> CrossbowsSpeed;        // read by the level when it fires
  std::vector<int> CrossbowsSpeedInShop;  // 0 shows no figure
  engine::Ref<engine::UIImage> ViewArrow, ViewCrossbow;
  engine::Ref<engine::UIText> currArrowTXT, currCrossbowTXT;
  int selectedArrow = 0;
  int selectedCrossbow = 0;
  engine::Ref<engine::UIText> PriceArrow;
  engine::Ref<engine::Object> PriceArrIcon;   // beside the price of a locked coin arrow
  engine::Ref<engine::Object> PriceArrIcon2;  // on every granted arrow
  engine::Ref<engine::UIText> PriceCrossbow;
  engine::Ref<engine::Object> SpeedLblRoot;
  engine::Ref<engine::UIText> SpeedLbl;
  engine::Ref<engine::Object> GetForCoinsArrowBTN, ShowDetailArrowBTN, SelectArrowBTN,
      SelectedArrowBTN;
  engine::Ref<NotEnoughtCoinBanner> banner;
  engine::Ref<engine::Object> BuyCrossbowBTN, ShowDetailCrossbowBTN, SelectCrossbowBTN,
      SelectedCrossbowBTN;
  bool inGame = false;  // serving the in-game crossbow offer
  SceneEvent<> OnBuyForCoin;

 private:
  int CurrCrossbow = 0;
  int CurrArrow = 0;

 public:
  bool resetPrefs = false;  // development switch: clear the whole store at start
  engine::Ref<DetailPanelController> dtk;

  void Awake() override;
  void OnEnable() override;

  void ChangeSelection(int i, PurchaseType type);
  void UpdateArrow();
  void UpdateCrossBow();
  // 0: a coin arrow, 1: a crossbow, 2: a granted arrow.
  void DownButtonSetup(int type);
  void InitPurchase();
  void ResetPreffer();
  // Whether a locked coin arrow costs no more than the balance.
  bool ReturnFirstLockedArrowPrice() const;
  void BuyArrow();
  void BuyArrow(int i);
  void BuyCrossbow();
  void BuyCrossbow(int indCrossbow);
  void SetArrow();
  void SetCrossbow();
  void SetCrossbow(int index);
  void ShowDetailArrow();
  void ShowDetailCrossBow();

  const engine::OperationTable& Operations() const override;

 private:
  void ArrowButtons(bool granted);
  void CrossbowButtons();
  void FinishOfferInGame();
};
