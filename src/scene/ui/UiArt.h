#pragma once
// The interface's own small pieces, beside the art kit's panels, buttons and
// icons: plain rounded boxes and discs (tracks, dots, knobs, badges), the
// page background, the dropdown's chevron and the title's emblem. Each is
// white art shaded in grey so that a UIImage's colour tints it. Sprites are
// painted at the exact logical size they are shown at, since interface
// images stretch their sprite, and are shared between equal requests.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace ui_art {

// A plain rounded box with no shading (tracks, badges, shadows).
engine::SpritePtr Flat(engine::Vec2 size, float radius);
// A soft disc (dots, the switch's knob).
engine::SpritePtr Disc(float diameter);
// A top-to-bottom gradient between two colours, drawn small and stretched.
engine::SpritePtr Gradient(engine::Color top, engine::Color bottom);

// A downward triangle, `size` x `size`: "this opens a list".
engine::SpritePtr Chevron(float size);
// The title's emblem: a turning target with arrows in it.
engine::SpritePtr Emblem(float size);

}  // namespace ui_art
