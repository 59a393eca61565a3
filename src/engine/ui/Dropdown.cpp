#include "engine/ui/Dropdown.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIBuild.h"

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
  if (options.empty()) return 0;
  return std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = Clamped(value);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  UIText* caption = captionText.get();
  if (!caption) return;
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
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::Show() {
  if (expanded() || options.empty() || !isActiveAndEnabled()) return;
  Scene& s = scene();
  Canvas& canvas = CreateCanvas(s, object().name + "List", kListSortingOrder);
  list_ = canvas.object().ref();
  UIImage& blocker = CreateImage(list_, "Blocker", Color{0, 0, 0, 0});
  blocker.rectTransform()->Stretch();
  blocker.object().AddComponent<DropdownBlocker>(ref<Dropdown>());

  // Under the dropdown, or above it when the screen ends first.
  const Rect at = RectOf(object()) ? RectOf(object())->WorldRect() : Rect{};
  const float height = itemHeight * static_cast<float>(options.size());
  const bool below = at.y + at.h + height <= kUiScreenRect.h;
  UIImage& panel = CreateImage(list_, "Items", listColor);
  panel.rectTransform()->Anchor({0, 0}, {at.w, height},
                                {at.x, below ? at.y + at.h : std::max(0.0f, at.y - height)});
  const float fontSize =
      listFontSize > 0 ? listFontSize : (captionText ? captionText->fontSize : 32.0f);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    BuildItem(panel.object().ref(), i, fontSize);
  }
}

void Dropdown::BuildItem(const Ref<Object>& panel, int index, float fontSize) {
  const Color color = index == value_ ? selectedItemColor : itemColor;
  Button& item = CreateButton(panel, OptionName(object().name, index),
                              options[static_cast<size_t>(index)], color, fontSize);
  item.rectTransform()->StretchHorizontally(0, itemHeight - 4,
                                            itemHeight * static_cast<float>(index) + 2);
  item.rectTransform()->sizeDelta.x = -8;
  if (auto* label = item.object().GetComponentInChildren<UIText>()) label->color = itemTextColor;
  item.onClick.AddListener(ref<Dropdown>(), [index](Dropdown& d) {
    d.SetValue(index);
    d.Hide();
  });
}

void Dropdown::Hide() {
  auto list = list_;
  list_.reset();
  if (!list) return;
  list->SetActive(false);  // gone from the screen and the pointer now, destroyed at frame end
  list->scene().Destroy(list);
}

}  // namespace engine
