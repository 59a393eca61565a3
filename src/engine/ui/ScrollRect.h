#pragma once
// A scroll view: dragging moves the content's anchored position inside the
// viewport (this object's rectangle unless `viewport` is set; give the
// viewport a Mask to clip the content). After the drag the content flies on
// with `velocity` (logical pixels per second, measured while dragging) when
// `inertia` is on, slowing by `decelerationRate` per second, and is pulled
// back (Elastic) or held (Clamped) at the ends.
//
// A snap scroller may switch `inertia` itself and set the content's anchored
// position directly each step: with inertia off and no drag, velocity is zero
// and only the elastic pull at the ends moves the content.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds the pull back at an end takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the velocity left after one second
  Vec2 velocity;
  Event<> onBeginDrag;
  Event<> onEndDrag;

  bool dragging() const { return dragging_; }
  // 0 shows the start (left or top) end of the content, 1 the other end.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity = {}; }

  bool TakesPress() const override { return false; }
  bool TakesDrag() const override { return true; }
  void OnInitializePotentialDrag(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnDisable() override;
  void Update() override;

  std::string_view TypeName() const override { return "ScrollRect"; }

 private:
  Rect ViewRect() const;
  // The content's rectangle moved by `delta` screen pixels, grown to the view's
  // size on an axis where it is smaller.
  Rect ContentBounds(Vec2 delta = {}) const;
  // Screen pixels that would bring content moved by `delta` back inside the view.
  Vec2 OffsetToFit(Vec2 delta) const;
  Vec2 ToLocal(Vec2 screenDelta) const;
  Vec2 ToScreen(Vec2 localDelta) const;
  void MoveContentTo(Vec2 anchored);

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 previousPosition_;
};

}  // namespace engine
