#pragma once
// The shop's pictures of each crossbow and each arrow: 150 x 150 logical
// pixels (300 x 300 image pixels), the item on a soft glow, pivot at the centre.
#include "scene/art/ArtKit.h"

namespace art {

inline constexpr float kPreviewSize = 150;  // logical pixels

SpritePtr CrossbowPreview(int index);
SpritePtr ArrowPreview(int index);

}  // namespace art
