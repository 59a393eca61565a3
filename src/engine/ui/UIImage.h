#pragma once
// A picture in a rectangle: a sprite tinted by `color`, or a plain colour when
// there is no sprite (rounded panels come from a panel sprite). `fillAmount`
// shows only part of it: from the left, from the bottom, or clockwise from
// the top (radial), for timers and progress bars.
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class UIImage : public Graphic {
 public:
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;

  std::string_view TypeName() const override { return "UIImage"; }
};

}  // namespace engine
