#pragma once
// The banner that tells how many coins are missing, in the player's
// language: `langs` holds one format text per language index, where "{0}"
// stands for the number of coins. It belongs to the screen it was opened on:
// leaving that screen closes it.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "ui/LangTextUIPrefs.h"
#include "ui/ScreenBase.h"

namespace engine {
class Animator;
class UIText;
}  // namespace engine

class NotEnoughtCoinBanner : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NotEnoughtCoinBanner";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::UIText> nameTF;
  engine::Ref<engine::Animator> Container;
  std::vector<LangTextUIPrefs> langs;

  void Update() override;

  void ShowNotEnought(int count);
  void Close();

  const engine::OperationTable& Operations() const override;

 private:
  std::optional<ScreenBase::ScreenType> openedOn_;  // until it closes
};
