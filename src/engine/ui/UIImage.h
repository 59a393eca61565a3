#pragma once
// A picture in a rectangle: a sprite tinted by `color`, or a plain colour when
// there is no sprite (rounded panels come from a panel sprite). `fillAmount`
// shows only part of it: from the left, from the bottom, or clockwise from
// the top (radial), for timers and progress bars.
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class UIImage : public Graphic {
 public:
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  SpritePtr sprite;  // none: a plain colour

  // The rectangle the picture fills: the whole rectangle, or with
  // preserveAspect the largest centred one of the sprite's proportions.
  Rect DrawRect() const;
  void Draw(DrawList& list) const override;

  std::string_view TypeName() const override { return "UIImage"; }
};

}  // namespace engine
