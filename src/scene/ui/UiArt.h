#pragma once
// The interface's painted pieces: rounded panels, pill buttons, the menu
// background and the small icons. Each is white art shaded in grey, so a
// UIImage's colour tints it (and a button's press darkens it). Sprites are
// painted at the exact logical size they are shown at, since interface
// images stretch their sprite, and are shared between equal requests.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace ui_art {

// A rounded card with a soft top light, standing on a darker base edge.
engine::SpritePtr Panel(engine::Vec2 size, float radius);
// A pill with a darker lip along its bottom edge, as a pressable button.
engine::SpritePtr Pill(engine::Vec2 size);
// The height of that lip: labels sit above it.
float PillLip(float height);
// A plain rounded box with no shading (tracks, badges, shadows).
engine::SpritePtr Flat(engine::Vec2 size, float radius);
// A soft disc (dots, the switch's knob).
engine::SpritePtr Disc(float diameter);
// A top-to-bottom gradient between two colours, drawn small and stretched.
engine::SpritePtr Gradient(engine::Color top, engine::Color bottom);

enum class Icon { Coin, Gear, Pause, Skull, Speaker, Star, Chevron };
// Icons are drawn in their own colours at `size` x `size` logical pixels.
engine::SpritePtr IconSprite(Icon icon, float size);
// The title's emblem: a turning target with arrows in it.
engine::SpritePtr Emblem(float size);

}  // namespace ui_art
