#pragma once
// The twelve crossbows, in parts that animate: the stock with its rail
// (`center`), two limbs and the string. About 1.7 units wide and 1.5 tall,
// pointing up. Offsets are world units (y up) from the crossbow's origin;
// each part's pivot goes at its offset:
//   center at (0, 0); a waiting arrow's centre rests at kArrowRest;
//   left / right limbs pivot at their roots (they can swing back on a shot);
//   string: pivot at the middle of the line between the limb tips, drawn
//   pulled back to the nock. Scaling it to 0 in y straightens it (released).
#include "scene/art/ArtKit.h"

namespace art {

inline constexpr int kCrossbowCount = 12;
inline constexpr Vec2 kArrowRest{0, 0.35f};

struct CrossbowArt {
  SpritePtr center, left, right, string;
  Vec2 leftOffset, rightOffset, stringOffset;
};

// index 0..kCrossbowCount-1 (out of range: crossbow 0, with a log line).
CrossbowArt MakeCrossbow(int index);
const char* CrossbowName(int index);
// The whole crossbow at rest, origin at (0, 0), logical pixels, y down.
void DrawCrossbow(Painter& p, int index);

}  // namespace art
