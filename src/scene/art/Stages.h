#pragma once
// The six stages' looks: a vertical background gradient, an accent colour
// for the interface and effects, and soft decorations to scatter behind the
// target (large blurred glows and small stars, light, meant to be tinted).
#include <vector>

#include "scene/art/ArtKit.h"

namespace art {

inline constexpr int kStageLookCount = 6;

struct StageLook {
  Color top, bottom, accent;
  SpritePtr background;  // the gradient over the whole 7.2 x 12.8 screen, pivot at its centre
  std::vector<SpritePtr> decorations;
};

// index 0..kStageLookCount-1 (out of range: stage 0, with a log line).
StageLook MakeStage(int index);

}  // namespace art
