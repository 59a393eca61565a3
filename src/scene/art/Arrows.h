#pragma once
// The twelve arrow types. An arrow is 1.2 units long and points up (+y);
// its object's origin is the arrow's centre.
//   single: the front half (head and upper shaft), pivot bottom-centre at the origin
//   down:   the rear half (lower shaft and fletching), pivot top-centre at the origin
//   up:     the front half after a failure: head bent and cracked, darker
// The shaft is 0.07 units wide, the head at most 0.16.
#include "scene/art/ArtKit.h"

namespace art {

inline constexpr int kArrowTypeCount = 12;
inline constexpr float kArrowLength = 1.2f;

struct ArrowArt {
  SpritePtr single, up, down;
};

// index 0..kArrowTypeCount-1 (out of range: type 0, with a log line).
ArrowArt MakeArrow(int index);
const char* ArrowName(int index);
// The whole arrow, centre at the origin, tip at (0, -60) logical pixels.
void DrawArrow(Painter& p, int index, bool broken = false);
// A small light arrow for the arrows-left column, 0.12 x 0.4 units, pivot at its centre.
SpritePtr MakeArrowIcon();

}  // namespace art
