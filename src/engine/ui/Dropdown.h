#pragma once
// A choice among texts. A click opens the option list on top of everything
// (a canvas of its own above every other): choosing an option sets the value
// and closes it; a press anywhere outside the list, or the back key, closes
// it and goes no further. The option buttons are named NAME + "Option" + index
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
  // The open list's look. A font size of 0 takes the caption's. Sprites, when
  // set, are stretched over the list and over each item (tinted by their
  // colours); the check mark stands at the right end of the chosen item.
  float itemHeight = 72;
  float itemGap = 4;
  float listPadding = 0;  // around the items, inside the list
  float listFontSize = 0;
  FontId listFont = kFontRegular;
  TextAlign itemAlignment = TextAlign::MiddleCenter;
  float itemTextInset = 0;  // from the item's left and right ends
  Color listColor = Color::Rgb(0x2b3140);
  Color itemColor = Color::Rgb(0x3a4256);
  Color selectedItemColor = Color::Rgb(0x5a6aa0);
  Color itemTextColor;
  SpritePtr listSprite;
  SpritePtr itemSprite;
  SpritePtr checkSprite;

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
  void Update() override;
  void OnDisable() override;

  std::string_view TypeName() const override { return "Dropdown"; }

 private:
  int Clamped(int value) const;
  void BuildItem(const Ref<Object>& panel, int index, float fontSize);

  int value_ = 0;
  Ref<Object> list_;
};

}  // namespace engine
