#pragma once
// Interface art, drawn at the size asked for (there is no 9-slice): sizes
// are LOGICAL pixels of the 720 x 1280 screen, the image is twice that.
// Every function keeps what it made, so asking twice for the same thing
// draws it once. Pivots are at the centre.
#include "scene/art/ArtKit.h"

namespace art {

enum class ButtonColor { Green, Orange, Blue, Red, Grey };

enum class IconKind {
  Coin,
  Gear,
  Pause,
  Play,
  PlayBackward,  // the play triangle turned round: a step to the left beside Play's step right
  Back,
  Star,
  Trophy,
  Gift,
  SpeakerOn,
  SpeakerOff,
  Lock,
  Check,
  Skull,
  Dot,
  Bag,
  Shield
};
inline constexpr int kIconKindCount = 17;

// A rounded panel: vertical fill gradient, outline, soft shadow inside the size.
SpritePtr Panel(float widthPx, float heightPx, float radiusPx, Color top, Color bottom,
                Color outline);
// A pill button with a darker lip below and a subtle highlight on top.
SpritePtr PillButton(float widthPx, float heightPx, ButtonColor color);
// A round button of that diameter, the same finish.
SpritePtr RoundButton(float diameterPx, ButtonColor color);
// An icon in `color` with a soft shadow (the coin keeps its gold).
SpritePtr Icon(IconKind kind, float sizePx, Color color = {1, 1, 1, 1});
// The backdrop of the title: a ribbon badge in the accent colour.
SpritePtr LogoBadge(float widthPx, float heightPx, Color accent);

// Draws the icon into a 100 x 100 box centred at the origin (previews and badges reuse it).
void DrawIcon(Painter& p, IconKind kind, Color color);

}  // namespace art
