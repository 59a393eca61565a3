/*
 * Show() builds the option list anew as a separate canvas and Hide() destroys it, so a set list_
 * is what marks the dropdown as open. An option's click stores its index through SetValue(), which
 * clamps it and updates the caption before notifying. A press on the blocker, the back key, a
 * second click and being disabled all end in Hide(), which does nothing when no list is open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIClicks.h"

namespace engine {

namespace {

// The invisible full-screen layer under an open list: a press on it closes the list.
class DropdownBlocker : public Component, public PointerHandler {
 public:
  explicit DropdownBlocker(Ref<Dropdown> owner) : owner_(std::move(owner)) {}
  void OnPointerDown(const PointerEvent&) override {
    if (Dropdown* d = owner_.get()) d->Hide();
  }
  std::string_view TypeName() const override { return "DropdownBlocker"; }

 private:
  Ref<Dropdown> owner_;
};

}  // namespace

int Dropdown::Clamped(int value) const {
  // std::clamp needs a lower bound no greater than the upper, and with no options the upper would
  // be -1. With three options, -1 gives 0 and 7 gives 2.
  if (options.empty()) return 0;
  return std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  // Compares the clamped value: with three options and value 2, SetValue(9) stays at 2 and
  // notifies nobody.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = Clamped(value);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  UIText* caption = captionText.get();
  if (!caption) return;
  // Clamped again because `options` is public and may have shrunk since value_ was set.
  caption->text = options.empty() ? std::string() : options[static_cast<size_t>(Clamped(value_))];
}

std::string Dropdown::OptionName(std::string_view dropdownName, int index) {
  return std::string(dropdownName) + "Option" + std::to_string(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (expanded()) {
    Hide();
  } else {
    Show();
  }
  UIClicks::Tell(scene(), object());
}

// The back key closes an open list and goes no further this frame.
void Dropdown::Update() {
  Input& input = scene().input();
  if (!expanded() || !input.BackKeyDown()) return;
  Hide();
  input.backPressed = false;
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list is a canvas of its own, not a child of this object, so it has to be closed
  // explicitly.
  Hide();
}

void Dropdown::Show() {
  if (expanded() || options.empty() || !isActiveAndEnabled()) return;
  Scene& s = scene();
  Canvas& canvas = CreateCanvas(s, object().name + "List", kListSortingOrder);
  list_ = canvas.object().ref();
  // Created before the panel, so it lies under the items and they get the pointer first. It is
  // transparent but still a raycast target, and it covers the visible screen beyond the safe area
  // too.
  UIImage& blocker = CreateImage(list_, "Blocker", Color{0, 0, 0, 0});
  blocker.rectTransform()->Stretch();
  blocker.rectTransform()->fillsScreen = true;
  blocker.object().AddComponent<DropdownBlocker>(ref<Dropdown>());

  // Under the dropdown, or above it when the screen ends first; the list's
  // canvas starts at the safe area's corner.
  const Rect at = RectOf(object()) ? RectOf(object())->WorldRect() : Rect{};
  const Rect safe = s.screen().safe;
  const float height = itemHeight * static_cast<float>(options.size()) + 2 * listPadding;
  // Five items of 72 without padding need 360. Under a dropdown at y = 600 that is 60 high, they
  // would end at 1020; in a safe area from 0 to 1000 the list opens above instead, with its top at
  // 240.
  const bool below = at.y + at.h + height <= safe.y + safe.h;
  const float top = below ? at.y + at.h : std::max(safe.y, at.y - height);
  UIImage& panel = CreateImage(list_, "Items", listColor);
  panel.sprite = listSprite;
  panel.rectTransform()->Anchor({0, 0}, {at.w, height}, {at.x - safe.x, top - safe.y});
  const float fontSize =
      listFontSize > 0 ? listFontSize : (captionText ? captionText->fontSize : 32.0f);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    BuildItem(panel.object().ref(), i, fontSize);
  }
}

void Dropdown::BuildItem(const Ref<Object>& panel, int index, float fontSize) {
  const bool chosen = index == value_;
  Button& item =
      CreateButton(panel, OptionName(object().name, index), options[static_cast<size_t>(index)],
                   chosen ? selectedItemColor : itemColor, fontSize);
  if (auto* face = item.object().GetComponent<UIImage>()) face->sprite = itemSprite;
  const float inset = listPadding + itemGap / 2;
  // Half the gap goes on each side of an item: with the default sizes, item 2 is 68 high and
  // starts at 146, which leaves 4 between neighbours.
  item.rectTransform()->StretchHorizontally(
      0, itemHeight - itemGap, listPadding + itemHeight * static_cast<float>(index) + itemGap / 2);
  // Set after StretchHorizontally(), which resets the width difference to 0.
  item.rectTransform()->sizeDelta.x = -2 * inset;
  if (auto* label = item.object().GetComponentInChildren<UIText>()) {
    label->color = itemTextColor;
    label->font = listFont;
    label->alignment = itemAlignment;
    const float side = std::max(8.0f, itemTextInset);
    label->rectTransform()->Stretch(side, 4, side, 4);
  }
  if (chosen && checkSprite) {
    const float mark = (itemHeight - itemGap) * 0.5f;
    UIImage& check = CreateImage(item.object().ref(), "Check", itemTextColor);
    check.sprite = checkSprite;
    check.raycastTarget = false;
    check.rectTransform()->Anchor({1, 0.5f}, {mark, mark}, {-std::max(8.0f, itemTextInset), 0});
  }
  item.onClick.AddListener(ref<Dropdown>(), [index](Dropdown& d) {
    // The value is set while the list is still open; Hide() then only deactivates the button whose
    // click is running, and its destruction waits for the frame's end.
    d.SetValue(index);
    d.Hide();
  });
}

void Dropdown::Hide() {
  // list_ is emptied first, so that expanded() is already false while the list is deactivated and
  // a nested Hide() returns at once.
  auto list = list_;
  list_.reset();
  if (!list) return;
  list->SetActive(false);  // gone from the screen and the pointer now, destroyed at frame end
  list->scene().Destroy(list);
}

}  // namespace engine
