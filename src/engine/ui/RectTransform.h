#pragma once
// An anchored rectangle in logical screen pixels (y down), laid out inside the
// rectangle of the nearest ancestor RectTransform, or of the canvas, which
// is the screen's safe area (ScreenShape). A backdrop that must reach every
// edge of the screen, past a notch and whatever holds it, sets fillsScreen.
//
// The anchored position lives in the object's Transform localPosition (x, y),
// so code that moves transform().localPosition moves interface objects too.
// The Transform's localScale scales the object and everything below it around
// its pivot (a popup's "In" animation). Rotation is not applied to rectangles.
// An object without a RectTransform between two that have one passes its
// parent's rectangle through unchanged.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
 public:
  // Fractions of the parent rectangle, (0, 0) its top-left corner.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The point of this rectangle that the anchored position places, (0, 0) top-left.
  Vec2 pivot{0.5f, 0.5f};
  // Size beyond the anchors' span: the whole size when both anchors meet.
  Vec2 sizeDelta{100, 100};
  // Laid out in the whole screen instead of the parent's rectangle (and
  // unscaled by the parents).
  bool fillsScreen = false;

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // The rectangle on screen, after the scales of this object and its ancestors.
  Rect WorldRect() const;
  // The product of the localScales from this object up to the canvas.
  Vec2 WorldScale() const;
  // The same without this object's own scale: screen pixels per unit of the anchored position.
  Vec2 ParentScale() const;
  // This object's own unscaled size.
  float width() const { return LocalRect().w; }
  float height() const { return LocalRect().h; }
  Vec2 size() const { return {width(), height()}; }

  // A fixed-size rectangle hung on one point of the parent, pivot on that
  // point: Anchor({0.5f, 1}, {400, 120}, {0, -40}) sits 40 px above the bottom middle.
  void Anchor(Vec2 anchor, Vec2 size, Vec2 position = {});
  // Fills the parent, leaving the given margins.
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // Spans the parent's width at a fixed height, pivot at `verticalAnchor`.
  void StretchHorizontally(float verticalAnchor, float height, float y = 0);
  // Keeps the anchors and changes sizeDelta so that the rectangle gets `size`.
  void SetSize(Vec2 size);

  // Layout space: this object's rectangle before its own scale, in the
  // coordinates its parent lays out its children in.
  Rect LocalRect() const;

  std::string_view TypeName() const override { return "RectTransform"; }

 private:
  // Maps a point of this object's layout space to the screen.
  struct Frame {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    Vec2 Apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
  };
  // This object's LocalRect, and the frame its children are laid out in.
  struct Placement {
    Rect local;
    Frame frame;
  };
  Placement Place() const;
};

// The RectTransform on `object`, or none.
RectTransform* RectOf(const Object& object);

}  // namespace engine
