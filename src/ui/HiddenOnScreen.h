#pragma once
// Keeps its targets hidden while one screen is shown. The second chance
// stays open, paused, while the player visits the market from it: its dim
// backdrop and card must neither cover the market nor take its presses, and
// the popup itself must stay active so that its countdown is not restarted.
#include <vector>

#include "engine/core/Component.h"
#include "ui/ScreenBase.h"

class HiddenOnScreen : public engine::Component {
 public:
  static constexpr const char* kTypeName = "HiddenOnScreen";
  std::string_view TypeName() const override { return kTypeName; }

  ScreenBase::ScreenType screen = ScreenBase::ScreenType::MARKET;
  std::vector<engine::Ref<engine::Object>> targets;

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};
