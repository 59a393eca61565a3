/*
 * Makes the interface's shared pieces: each maker creates an image or text under the given parent,
 * gives it its art and look, and returns it for the caller to place. Buttons are layered, with the
 * painted background carrying the Button component and the label or icon hanging below it as a
 * child. Translated texts pass through Label and then into the TextBook, so the order in which
 * pages make them is the order of the book's entries.
 */
#include "scene/ui/UiKit.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Object.h"
#include "engine/ui/UIImage.h"
#include "scene/art/ArtKit.h"
#include "scene/art/Stages.h"

namespace ui_kit {

using engine::RectOf;

Color StageAccent(int index) {
  // An index outside the stages takes the nearest one's accent: -1 gives stage 0, and
  // art::kStageCount gives the last stage.
  return art::MakeStage(std::clamp(index, 0, art::kStageCount - 1)).accent;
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
  image.rectTransform()->fillsScreen = true;
  return image;
}

engine::UIImage& Card(const Ref<engine::Object>& parent, const std::string& name, Vec2 size,
                      Color color) {
  engine::UIImage& card = engine::CreateImage(parent, name);
  // The pale shade and rim go with the default colour only. A card of another colour uses that
  // colour as its own shade and gets a dark rim, so a dark card shows no light lower edge.
  card.sprite =
      art::Panel(size.x, size.y, 36, color, color == colors::kPanel ? colors::kPanelShade : color,
                 color == colors::kPanel ? colors::kPanelRim : Color::Rgb(0x1a1030));
  card.rectTransform()->SetSize(size);
  return card;
}

engine::UIText& Label(const Ref<engine::Object>& parent, const std::string& name,
                      const TextLook& look) {
  engine::UIText& text = engine::CreateText(parent, name, "", look.size, look.color);
  text.font = engine::kFontBold;
  text.bestFit = true;
  text.maxSize = look.size;
  // Best fit works between this size and look.size: a look of 60 may shrink to 27, while one of 20
  // stops at 14, since 45% of it would be 9. Looks should be 14 or larger to keep the minimum
  // below the maximum.
  text.minSize = std::max(14.0f, look.size * 0.45f);
  text.wrap = look.wrap;
  text.alignment = look.align;
  text.outline = look.outline;
  text.outlineColor = Color::Rgb(0x1a1030, 0.85f);
  // Texts of 60 and up get a heavier outline and a deeper shadow, 4 and 6 against 2 and 3. These
  // values are set even when the look turns the effect off, so switching the flag on later is
  // enough.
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
                           art::ButtonColor color) {
  engine::UIImage& background = engine::CreateImage(parent, name);
  background.sprite = art::PillButton(size.x, size.y, color);
  background.rectTransform()->SetSize(size);
  engine::Button& button = background.object().AddComponent<engine::Button>();
  button.targetGraphic = background.ref<engine::Graphic>();
  PillLabel(book, key, button, name + "Label", size);
  return button;
}

engine::UIText& PillLabel(TextBook& book, const std::string& key, engine::Button& pill,
                          const std::string& name, Vec2 size) {
  TextLook look;
  // The letters scale with the pill: one 100 high asks for 42, which Label lets shrink to about 19
  // for long translations.
  look.size = size.y * 0.42f;
  look.outline = true;
  engine::UIText& label = Translated(book, key, pill.object().ref(), name, look);
  // Above the pill's lip; the letters may reach into the rounded ends as far
  // as the curve leaves room at their height.
  const float lip = std::max(3.0f, size.y * 0.08f) + 3;
  // For a pill 100 high the lip is 8 + 3 = 11, which leaves margins of 30 at the sides, 4 at the
  // top and 15 at the bottom. The floor of 3 takes over in pills lower than 37.5.
  const float ends = size.y * 0.3f;
  label.rectTransform()->Stretch(ends, 4, ends, lip + 4);
  return label;
}

engine::Button& IconButton(const Ref<engine::Object>& parent, const std::string& name,
                           float diameter, art::IconKind icon, art::ButtonColor color) {
  engine::UIImage& background = engine::CreateImage(parent, name);
  background.sprite = art::RoundButton(diameter, color);
  background.rectTransform()->SetSize({diameter, diameter});
  const float size = diameter * 0.66f;
  engine::UIImage& mark = IconImage(background.object().ref(), name + "Icon", icon, size);
  // Offsets grow downwards, so the negative one lifts the icon: on a button 100 across it is 66
  // wide and sits 4 pixels above the centre.
  PlaceCentered(mark.object(), {size, size}, {0, -diameter * 0.04f});
  engine::Button& button = background.object().AddComponent<engine::Button>();
  button.targetGraphic = background.ref<engine::Graphic>();
  return button;
}

engine::UIImage& IconImage(const Ref<engine::Object>& parent, const std::string& name,
                           art::IconKind icon, float size, Color color) {
  engine::UIImage& image = engine::CreateImage(parent, name);
  image.sprite = art::Icon(icon, size, color);
  image.raycastTarget = false;
  image.rectTransform()->SetSize({size, size});
  return image;
}

void PaintPicturesAhead(const engine::Object& page) {
  std::unordered_set<uint64_t> queued;
  for (const Ref<engine::UIImage>& image : page.GetComponentsInChildren<engine::UIImage>(true)) {
    // Equal requests share one sprite, so several images may hold the same picture; the set of ids
    // lets each be queued once. Images without a sprite are passed over before the id is read.
    if (image->sprite && queued.insert(image->sprite->id()).second) art::PaintAhead(image->sprite);
  }
}

}  // namespace ui_kit
