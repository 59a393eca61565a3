/*
 * Works out rectangles on demand from anchors, pivot, size and ancestors; none is stored, so a
 * changed field counts at the next query. Place() recurses up to a root rectangle and returns the
 * unscaled layout together with the frame that applies the scales. The queries read parts of that
 * result, while Anchor() and the stretch methods only write the fields it is computed from.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The nearest ancestor that has a RectTransform, or none when the chain
// reaches a canvas (or the root) first.
const RectTransform* ParentRect(const Object& object) {
  if (object.GetComponent<Canvas>()) return nullptr;
  // Ancestors without a rectangle are passed over. At a canvas the answer is none, and Place()
  // then starts from the safe area.
  for (Transform* t = object.transform().parentTransform(); t; t = t->parentTransform()) {
    if (auto* rect = RectOf(t->object())) {
      return t->object().GetComponent<Canvas>() ? nullptr : rect;
    }
    if (t->object().GetComponent<Canvas>()) return nullptr;
  }
  return nullptr;
}

Vec2 PivotPoint(const Rect& r, Vec2 pivot) {
  return {r.x + r.w * pivot.x, r.y + r.h * pivot.y};
}

}  // namespace

RectTransform* RectOf(const Object& object) {
  return object.GetComponent<RectTransform>();
}

Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition.xy();
}

// The position lives in the transform's localPosition; its z is left alone.
void RectTransform::SetAnchoredPosition(Vec2 position) {
  transform().localPosition.x = position.x;
  transform().localPosition.y = position.y;
}

// One walk up the chain of rectangles gives both: asking each level for its
// rectangle and its frame apart would lay out the chain again at every level.
RectTransform::Placement RectTransform::Place() const {
  const ScreenShape& screen = scene().screen();
  // A canvas takes the safe area whatever its own anchors, size and scale say.
  if (object().GetComponent<Canvas>()) return {screen.safe, {}};
  const RectTransform* parent = fillsScreen ? nullptr : ParentRect(object());
  const Placement outer =
      parent ? parent->Place() : Placement{fillsScreen ? screen.visible : screen.safe, {}};
  const Rect& p = outer.local;
  const float minX = p.x + p.w * anchorMin.x, maxX = p.x + p.w * anchorMax.x;
  const float minY = p.y + p.h * anchorMin.y, maxY = p.y + p.h * anchorMax.y;
  // With a parent at x = 100 and 400 wide, anchors 0 and 1, sizeDelta -20, pivot 0.5 and position
  // 0, the width is 380, the reference point 300 and the left edge 110.
  const Vec2 size{maxX - minX + sizeDelta.x, maxY - minY + sizeDelta.y};
  const Vec2 reference{minX + (maxX - minX) * pivot.x, minY + (maxY - minY) * pivot.y};
  const Vec2 pivotAt = reference + anchoredPosition();
  const Rect local{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
  // Scaling by s around the pivot c: p -> c + (p - c) * s, then the outer frame.
  const Vec2 c = PivotPoint(local, pivot);
  const Vec2 s = transform().localScale;
  const Frame& o = outer.frame;
  // Written as offset + p * scale, the scaling has offset c * (1 - s). For c = 300 and s = 0.5
  // under an unscaled parent the offset is 150, so edges 110 and 490 land on 205 and 395, still
  // centred on 300.
  return {local,
          {{o.offset.x + c.x * (1 - s.x) * o.scale.x, o.offset.y + c.y * (1 - s.y) * o.scale.y},
           {o.scale.x * s.x, o.scale.y * s.y}}};
}

Rect RectTransform::LocalRect() const {
  return Place().local;
}

Rect RectTransform::WorldRect() const {
  const Placement place = Place();
  const Rect& local = place.local;
  const Vec2 a = place.frame.Apply({local.x, local.y});
  const Vec2 b = place.frame.Apply({local.x + local.w, local.y + local.h});
  // A negative scale swaps the corners, so the smaller coordinate is taken and the size made
  // positive.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 RectTransform::WorldScale() const {
  return Place().frame.scale;
}

Vec2 RectTransform::ParentScale() const {
  const RectTransform* parent = ParentRect(object());
  return parent ? parent->Place().frame.scale : Vec2{1, 1};
}

void RectTransform::Anchor(Vec2 anchor, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = pivot = anchor;
  sizeDelta = size;
  SetAnchoredPosition(position);
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(top + bottom)};
  // Uneven margins shift the centre: left 10 and right 30 in a 400-wide parent give width 360 and
  // position -10, so the edges lie at 10 and 370.
  SetAnchoredPosition({(left - right) / 2, (top - bottom) / 2});
}

void RectTransform::StretchHorizontally(float verticalAnchor, float height, float y) {
  anchorMin = {0, verticalAnchor};
  anchorMax = {1, verticalAnchor};
  // The pivot follows the anchor, so y is measured from the top edge at 0 and from the bottom edge
  // at 1.
  pivot = {0.5f, verticalAnchor};
  sizeDelta = {0, height};
  SetAnchoredPosition({0, y});
}

void RectTransform::SetSize(Vec2 size) {
  const Rect current = LocalRect();
  // Adding the difference keeps the anchors valid: stretched over 400 with sizeDelta -40 the width
  // is 360, and asking for 300 makes sizeDelta -100.
  sizeDelta = {sizeDelta.x + size.x - current.w, sizeDelta.y + size.y - current.h};
}

}  // namespace engine
