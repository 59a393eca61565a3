#pragma once
// Holds every screen and popup of the scene and switches them. Showing a
// screen hides the others; popups are shown independently of screens and of
// each other, and only the request for NONE hides them all.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/PopupBase.h"
#include "ui/ScreenBase.h"

class UIController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "UIController";
  std::string_view TypeName() const override { return kTypeName; }

  static engine::Ref<UIController> instance;

  std::vector<engine::Ref<ScreenBase>> allScreens;
  std::vector<engine::Ref<PopupBase>> allPopups;
  engine::Ref<ScreenBase> curScreen;
  engine::Ref<PopupBase> curPopup;

  void Awake() override;

  // Shows the screen at once; a screen still to come from ShowScreenLater is
  // cancelled.
  engine::Ref<engine::Object> ShowScreen(ScreenBase::ScreenType type);
  // A screen that comes `seconds` from now by the timed call of `operation`
  // on `owner`. A later choice of screen, at once or later, cancels it and
  // runs `cancelled`; the same call asked for again only replaces it.
  void ShowScreenLater(engine::Component& owner, std::string_view operation, float seconds,
                       std::function<void()> cancelled = {});
  void ShowPopup(PopupBase::PopupType type);
  engine::Ref<engine::Object> ReturnPopUp(PopupBase::PopupType type) const;
  void ReloadCurPageAndPopup();
  void OnRateUs();

  // Whether the screen shown last has this type.
  bool IsCurrentScreen(ScreenBase::ScreenType type) const;
  // Whether a popup of this type is showing (also while it eases out).
  bool IsPopupOpen(PopupBase::PopupType type) const;

  const engine::OperationTable& Operations() const override;

 protected:
  void ClosePopup(PopupBase::PopupType type);

 private:
  struct PendingScreen {
    engine::Ref<engine::Component> owner;
    std::string operation;
    std::function<void()> cancelled;
  };
  void CancelPendingScreens();

  std::vector<PendingScreen> pendingScreens_;
};
