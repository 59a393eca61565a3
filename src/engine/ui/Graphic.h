#pragma once
// Something an interface draws: a colour, a rectangle from the RectTransform on
// the same object, and whether it catches the pointer. A Graphic with
// raycastTarget takes any press that lands on it (so a popup's panel or its
// full-screen dim background keeps presses from reaching the game), even when
// no handler answers the press.
//
// `color` is the graphic's own colour (animations tint it through Tintable);
// a Selectable's transition multiplies it by `transitionColor`, so a green
// button stays green and only darkens when pressed.
//
// Graphics draw in screen space, in the layer of their nearest canvas's
// sortingOrder, in hierarchy pre-order; one outside every canvas draws nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tint.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CachedCanvas.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public Tintable, public Drawable {
 public:
  Color color;
  bool raycastTarget = true;
  Color transitionColor;

  Color tint() const override { return color; }
  void SetTint(Color c) override { color = c; }
  Color drawColor() const { return color * transitionColor; }

  // The RectTransform beside this graphic (every interface object has one).
  RectTransform* rectTransform() const;
  Rect WorldRect() const;

  DrawOrder drawOrder() const override;
  // The canvas this graphic draws in (CanvasOf, kept until the hierarchy changes).
  const Canvas* canvas() const { return canvas_.Of(object()); }

  // Joins and leaves the interface's hit test (UISystem); a subclass that
  // overrides these calls them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  CachedCanvas canvas_;
};

// The canvas that `object` draws in: itself or its nearest ancestor with one.
Canvas* CanvasOf(const Object& object);

}  // namespace engine
