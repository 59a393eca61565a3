#pragma once
// An overlay that the back key answers before anything under it: a panel
// over the page, a list, an advertisement. The one drawn on top takes the
// key and presses its `button` as a finger would, when that button can be
// pressed now; with no such button it keeps the key all the same, so that
// nothing under the overlay acts on it (a consent the player must answer,
// an advertisement whose close button is still to come).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;

class BackKeyTarget : public Component {
 public:
  Ref<Button> button;

  // Hands the back key of this frame to the topmost open target and uses the
  // key up; false when there is no key or no target open.
  static bool TakeBackKey(Scene& scene);

  std::string_view TypeName() const override { return "BackKeyTarget"; }
};

}  // namespace engine
