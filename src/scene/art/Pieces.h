#pragma once
// Cuts a finished disc picture into jagged pie wedges for the break effect.
// Every visible pixel goes to exactly one piece (split along the cut's
// anti-aliased edge), so the pieces together give back the picture.
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"
#include "scene/art/Targets.h"

namespace art {

std::vector<TargetPiece> CutIntoPieces(const engine::Image& disc, Vec2 centerPx, int count,
                                       uint32_t seed);

}  // namespace art
