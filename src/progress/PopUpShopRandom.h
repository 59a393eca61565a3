#pragma once
// The offer of one locked crossbow, picked at random, that interrupts play
// after many losses. Play is held while the popup is open; taking the offer
// grants the crossbow and puts it in use on the running level.
#include <vector>

#include "engine/core/Component.h"

class DetailPanelController;

class PopUpShopRandom : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PopUpShopRandom";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<DetailPanelController> detPanel;
  int randCrossbow = 2;  // index into the shop's CrossBows; 0 is no offer
  // Shown only while a crossbow is on offer (its detail, the take button),
  // and only while none is (the word that every crossbow is owned).
  std::vector<engine::Ref<engine::Object>> withOffer;
  std::vector<engine::Ref<engine::Object>> withoutOffer;

  void OnEnable() override;
  void OnDisable() override;

  void ShowPopUp();
  // The take button.
  void onBuyPressBtn();
  // The close button.
  void ClosePopUp();

  const engine::OperationTable& Operations() const override;

 private:
  int GetRandomCroosbow();
};
