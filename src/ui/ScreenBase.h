#pragma once
// The root of a full-screen page; its type tells the screen manager which page it is.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ScreenBase : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ScreenBase";
  std::string_view TypeName() const override { return kTypeName; }

  enum class ScreenType : int32_t {
    MAIN_MENU = 0,
    GAME_PLAY = 1,
    GAME_OVER = 2,
    SETTINGS = 3,
    MARKET = 4
  };

  ScreenType screenType = ScreenType::MAIN_MENU;

  virtual void Hide() { object().SetActive(false); }
  virtual void Show() { object().SetActive(true); }
};
