#pragma once
// A choice among texts. A click opens the option list on top of everything
// (a canvas of its own above every other): choosing an option sets the value
// and closes it; a press anywhere outside the list closes it and goes no
// further. The option buttons are named NAME + "Option" + index
// ("LanguageDropdownOption2"), so a script can press them too.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIText.h"

namespace engine {

class Dropdown : public Selectable {
 public:
  static constexpr int kListSortingOrder = 30000;

  std::vector<std::string> options;
  Event<int> onValueChanged;
  Ref<UIText> captionText;
  // The open list's look; a font size of 0 takes the caption's.
  float itemHeight = 72;
  float listFontSize = 0;
  Color listColor = Color::Rgb(0x2b3140);
  Color itemColor = Color::Rgb(0x3a4256);
  Color selectedItemColor = Color::Rgb(0x5a6aa0);
  Color itemTextColor;

  int value() const { return value_; }
  // Clamps to the options; notifies onValueChanged only when the value changes.
  void SetValue(int value);
  // Sets the value and the caption, without notifying.
  void SetValueWithoutNotify(int value);
  // Shows options[value] in the caption (after the options change).
  void RefreshShownValue();

  bool expanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();

  static std::string OptionName(std::string_view dropdownName, int index);

  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;

  std::string_view TypeName() const override { return "Dropdown"; }

 private:
  int Clamped(int value) const;
  void BuildItem(const Ref<Object>& panel, int index, float fontSize);

  int value_ = 0;
  Ref<Object> list_;
};

}  // namespace engine
