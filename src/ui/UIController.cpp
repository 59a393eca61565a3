/*
 * Switches screens and popups by walking the whole list and comparing types, skipping empty
 * references. A delayed screen is noted in pendingScreens_ and arrives through its owner's timed
 * call; asking for a screen, at once or later, first clears that list, so the latest choice wins.
 * curScreen and curPopup remember the last match, and the reload starts from them.
 */
#include "ui/UIController.h"

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

engine::Ref<UIController> UIController::instance;

void UIController::Awake() {
  instance = ref<UIController>();
  ShowScreen(ScreenBase::ScreenType::MAIN_MENU);
}

void UIController::ShowScreenLater(engine::Component& owner, std::string_view operation,
                                   float seconds, std::function<void()> cancelled) {
  // The same screen asked for again (Play pressed twice) takes the place of
  // the pending call: nothing was chosen instead of it.
  std::erase_if(pendingScreens_, [&owner, operation](const PendingScreen& p) {
    return p.owner.get() == &owner && p.operation == operation;
  });
  // The old entry is already erased at this point, so CancelPendingScreens below does not run
  // `cancelled` for a mere repeat.
  owner.CancelInvoke(operation);
  CancelPendingScreens();
  owner.Invoke(operation, seconds);
  pendingScreens_.push_back(
      {owner.ref<engine::Component>(), std::string(operation), std::move(cancelled)});
}

// A pending call that is no longer scheduled is the one showing its screen now.
void UIController::CancelPendingScreens() {
  // The list is moved out first, so a `cancelled` callback that asks for another screen adds to a
  // fresh list and does not disturb this loop.
  auto pending = std::move(pendingScreens_);
  pendingScreens_.clear();
  for (auto& p : pending) {
    auto owner = p.owner;
    if (!owner || !owner->IsInvoking(p.operation)) continue;
    owner->CancelInvoke(p.operation);
    if (p.cancelled) p.cancelled();
  }
}

// If no screen has the type, all are hidden, the result is empty and curScreen keeps its former
// value.
engine::Ref<engine::Object> UIController::ShowScreen(ScreenBase::ScreenType type) {
  CancelPendingScreens();
  engine::Ref<engine::Object> shown;
  for (const auto& screen : allScreens) {
    if (!screen) continue;
    if (screen->screenType == type) {
      screen->Show();
      shown = screen->object().ref();
      curScreen = screen;
    } else {
      screen->Hide();
    }
  }
  return shown;
}

void UIController::ShowPopup(PopupBase::PopupType type) {
  // Cleared first, so a type that matches no popup leaves none current.
  curPopup.reset();
  for (const auto& popup : allPopups) {
    if (!popup) continue;
    if (popup->popupType == type) {
      popup->Show();
      curPopup = popup;
    } else if (type == PopupBase::PopupType::NONE) {
      popup->Hide();
    }
  }
}

void UIController::ClosePopup(PopupBase::PopupType type) {
  for (const auto& popup : allPopups) {
    if (popup && popup->popupType == type) popup->Hide();
  }
  curPopup.reset();
}

engine::Ref<engine::Object> UIController::ReturnPopUp(PopupBase::PopupType type) const {
  engine::Ref<engine::Object> found;
  for (const auto& popup : allPopups) {
    if (popup && popup->popupType == type) found = popup->object().ref();
  }
  return found;
}

void UIController::ReloadCurPageAndPopup() {
  engine::Log::Info("ReloadCurPageAndPopup");
  if (auto popup = curPopup) {
    popup->object().SetActive(false);
    ShowPopup(popup->popupType);
  }
  // Going through ShowScreen means that a reload also cancels a screen still waiting to appear.
  if (auto screen = curScreen) {
    screen->object().SetActive(false);
    ShowScreen(screen->screenType);
  }
}

void UIController::OnRateUs() {
  auto& platform = engine::Platform::settings();
  engine::Platform::device().OpenStorePage(platform.Get("package_id", "com.spinbolt.game"));
}

bool UIController::IsCurrentScreen(ScreenBase::ScreenType type) const {
  return curScreen && curScreen->screenType == type;
}

// Asks the popups themselves and not curPopup, because several can be open at once while curPopup
// holds only one.
bool UIController::IsPopupOpen(PopupBase::PopupType type) const {
  for (const auto& popup : allPopups) {
    if (popup && popup->popupType == type && popup->object().activeInHierarchy()) return true;
  }
  return false;
}

const engine::OperationTable& UIController::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<UIController>(
      {{"ReloadCurPageAndPopup", engine::Op(&UIController::ReloadCurPageAndPopup)},
       {"OnRateUs", engine::Op(&UIController::OnRateUs)}},
      &Component::Operations());
  return table;
}
