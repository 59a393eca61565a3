#pragma once
// The root of an overlay panel; its type tells the screen manager which popup it is.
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

  virtual void Hide() { object().SetActive(false); }
  virtual void Show() { object().SetActive(true); }
};

const char* PopupTypeName(PopupBase::PopupType type);
