#pragma once
// The interface's look in one place: colours, and makers of the pieces every
// page shares (backgrounds, panels, pill buttons, round icon buttons, titles
// and labels). Positions are logical pixels; `Place` hangs a rectangle by its
// top centre from the top centre of its parent, which is how pages stack
// their rows from the top down.
#include <string>

#include "engine/ui/UIBuild.h"
#include "scene/art/Interface.h"
#include "scene/ui/TextBook.h"
#include "scene/ui/UiArt.h"

namespace ui_kit {

using engine::Color;
using engine::Ref;
using engine::Vec2;

namespace colors {
inline constexpr Color kInk = Color::Rgb(0x2b2440);         // text on light panels
inline constexpr Color kInkSoft = Color::Rgb(0x6b6383);     // secondary text on panels
inline constexpr Color kPanel = Color::Rgb(0xfdf8ff);       // popup and settings cards
inline constexpr Color kPanelShade = Color::Rgb(0xece3f6);  // the card's lower edge
inline constexpr Color kPanelRim = Color::Rgb(0xb9a8d4);
inline constexpr Color kSwitchOn = Color::Rgb(0x45c35a);
inline constexpr Color kGold = Color::Rgb(0xffc83d);    // stars and medals
inline constexpr Color kDanger = Color::Rgb(0xff5a6e);  // losses and bosses
inline constexpr Color kTopBar = Color::Rgb(0x1a1530, 0.55f);
inline constexpr Color kBossCard = Color::Rgb(0x3d2257);
inline constexpr Color kMenuTop = Color::Rgb(0x2a2150);
inline constexpr Color kMenuBottom = Color::Rgb(0x5a2e6e);
inline constexpr Color kDim = Color::Rgb(0x0c0818, 0.62f);
}  // namespace colors

// The accent of stage `index` (0..5): dots, the stage number, boss markers.
Color StageAccent(int index);

// A rectangle of `size` whose top centre sits `top` pixels below the parent's
// top centre, shifted `dx` to the right.
void Place(engine::Object& object, Vec2 size, float top, float dx = 0);
// The same, by the centre of the rectangle and the parent's centre.
void PlaceCentered(engine::Object& object, Vec2 size, Vec2 offset = {});

// A full-screen page background that takes presses.
engine::UIImage& Background(const Ref<engine::Object>& parent, const std::string& name);
// A rounded card of `size`, light by default.
engine::UIImage& Card(const Ref<engine::Object>& parent, const std::string& name, Vec2 size,
                      Color color = colors::kPanel);

struct TextLook {
  float size = 36;
  Color color = Color::Rgb(0xffffff);
  bool outline = false;  // white text on busy art
  bool shadow = false;
  bool wrap = false;
  engine::TextAlign align = engine::TextAlign::MiddleCenter;
};
// A best-fit text that fills its rectangle, shrinking (down to a readable
// size) so that every language fits.
engine::UIText& Label(const Ref<engine::Object>& parent, const std::string& name,
                      const TextLook& look);
// The same, registered in the language table under `key`.
engine::UIText& Translated(TextBook& book, const std::string& key,
                           const Ref<engine::Object>& parent, const std::string& name,
                           const TextLook& look);

// A pill button with a translated label (green: go on; grey: back, skip, menu).
engine::Button& PillButton(TextBook& book, const std::string& key,
                           const Ref<engine::Object>& parent, const std::string& name, Vec2 size,
                           art::ButtonColor color);
// A further translated label on a pill of `size` made by PillButton, laid
// out like its own; for a button whose words change with what it does.
engine::UIText& PillLabel(TextBook& book, const std::string& key, engine::Button& pill,
                          const std::string& name, Vec2 size);
// A round button with a white icon on it.
engine::Button& IconButton(const Ref<engine::Object>& parent, const std::string& name,
                           float diameter, art::IconKind icon, art::ButtonColor color);
// An icon image that takes no presses.
engine::UIImage& IconImage(const Ref<engine::Object>& parent, const std::string& name,
                           art::IconKind icon, float size, Color color = Color::Rgb(0xffffff));

// Paints every picture of `page`, its hidden parts too, ahead of the page's
// first showing, beside the frames (the page's first frame then paints none).
void PaintPicturesAhead(const engine::Object& page);

}  // namespace ui_kit
