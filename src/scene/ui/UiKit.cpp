#include "scene/ui/UiKit.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace ui_kit {

using engine::RectOf;

Color StageAccent(int index) {
  static constexpr Color kAccents[] = {Color::Rgb(0xffc23d), Color::Rgb(0x4fe3b5),
                                       Color::Rgb(0x5cb8ff), Color::Rgb(0xff7ab0),
                                       Color::Rgb(0xb58cff), Color::Rgb(0xff7f50)};
  return kAccents[std::clamp(index, 0, 5)];
}

void Place(engine::Object& object, Vec2 size, float top, float dx) {
  RectOf(object)->Anchor({0.5f, 0}, size, {dx, top});
}

void PlaceCentered(engine::Object& object, Vec2 size, Vec2 offset) {
  RectOf(object)->Anchor({0.5f, 0.5f}, size, offset);
}

engine::UIImage& Background(const Ref<engine::Object>& parent, const std::string& name) {
  engine::UIImage& image = engine::CreateImage(parent, name);
  image.sprite = ui_art::Gradient(colors::kMenuTop, colors::kMenuBottom);
  image.rectTransform()->Stretch();
  return image;
}

engine::UIImage& Card(const Ref<engine::Object>& parent, const std::string& name, Vec2 size,
                      Color color) {
  engine::UIImage& card = engine::CreateImage(parent, name, color);
  card.sprite = ui_art::Panel(size, 36);
  card.rectTransform()->SetSize(size);
  return card;
}

engine::UIText& Label(const Ref<engine::Object>& parent, const std::string& name,
                      const TextLook& look) {
  engine::UIText& text = engine::CreateText(parent, name, "", look.size, look.color);
  text.font = engine::kFontBold;
  text.bestFit = true;
  text.maxSize = look.size;
  text.minSize = std::max(14.0f, look.size * 0.45f);
  text.wrap = look.wrap;
  text.alignment = look.align;
  text.outline = look.outline;
  text.outlineColor = Color::Rgb(0x1a1030, 0.85f);
  text.outlineWidth = look.size >= 60 ? 4 : 2;
  text.shadow = look.shadow;
  text.shadowColor = Color::Rgb(0x120a24, 0.45f);
  text.shadowOffset = {0, look.size >= 60 ? 6.0f : 3.0f};
  return text;
}

engine::UIText& Translated(TextBook& book, const std::string& key,
                           const Ref<engine::Object>& parent, const std::string& name,
                           const TextLook& look) {
  return book.Add(key, Label(parent, name, look));
}

engine::Button& PillButton(TextBook& book, const std::string& key,
                           const Ref<engine::Object>& parent, const std::string& name, Vec2 size,
                           Color color) {
  engine::UIImage& background = engine::CreateImage(parent, name, color);
  background.sprite = ui_art::Pill(size);
  background.rectTransform()->SetSize(size);
  TextLook look;
  look.size = size.y * 0.42f;
  look.shadow = true;
  engine::UIText& label = Translated(book, key, background.object().ref(), name + "Label", look);
  label.rectTransform()->Stretch(size.y * 0.4f, 4, size.y * 0.4f, ui_art::PillLip(size.y) + 4);
  engine::Button& button = background.object().AddComponent<engine::Button>();
  button.targetGraphic = background.ref<engine::Graphic>();
  return button;
}

engine::Button& IconButton(const Ref<engine::Object>& parent, const std::string& name,
                           float diameter, ui_art::Icon icon, Color color) {
  engine::UIImage& background = engine::CreateImage(parent, name, color);
  background.sprite = ui_art::Pill({diameter, diameter});
  background.rectTransform()->SetSize({diameter, diameter});
  engine::UIImage& mark = IconImage(background.object().ref(), "Icon", icon, diameter * 0.56f);
  PlaceCentered(mark.object(), {diameter * 0.56f, diameter * 0.56f}, {0, -diameter * 0.04f});
  engine::Button& button = background.object().AddComponent<engine::Button>();
  button.targetGraphic = background.ref<engine::Graphic>();
  return button;
}

engine::UIImage& IconImage(const Ref<engine::Object>& parent, const std::string& name,
                           ui_art::Icon icon, float size) {
  engine::UIImage& image = engine::CreateImage(parent, name);
  image.sprite = ui_art::IconSprite(icon, size);
  image.raycastTarget = false;
  image.rectTransform()->SetSize({size, size});
  return image;
}

}  // namespace ui_kit
