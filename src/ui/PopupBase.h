#pragma once
// The root of an overlay panel; its type tells the screen manager which popup it is.
//
// A popup the scene gives a motion to eases out when it is hidden (`easeOut`
// starts it; the popup deactivates itself at its end) and, shown again on
// its way out, turns back (`easeBackIn`). Without them it hides and shows at
// once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PopupBase : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PopupBase";
  std::string_view TypeName() const override { return kTypeName; }

  enum class PopupType : int32_t {
    NONE = 0,
    PAUSE = 1,
    SECONDCHANCE = 2,
    BOSSLEVEL = 3,
    BOSSDEFEATED = 4,
    SAVELEVEL = 5,
    ENDGAME = 6
  };

  PopupType popupType = PopupType::NONE;
  std::function<void()> easeOut, easeBackIn;

  virtual void Hide() {
    if (easeOut && object().activeInHierarchy()) {
      easeOut();
    } else {
      object().SetActive(false);
    }
  }
  virtual void Show() {
    const bool wasShown = object().activeSelf();
    object().SetActive(true);
    if (wasShown && easeBackIn) easeBackIn();
  }
};

const char* PopupTypeName(PopupBase::PopupType type);
