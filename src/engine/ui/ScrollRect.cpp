/*
 * Moves the content's anchored position, by the pointer during a drag and by Update afterwards.
 * OnDrag places the content from where the drag began, while Update measures `velocity`; once the
 * drag ends, Update uses that velocity for inertia or the elastic pull. Both ask OffsetToFit how
 * far the content has left the view. Fitting works in screen pixels and positions in the parent's
 * units, so ToLocal and ToScreen convert between them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kEdgeTolerance = 0.001f;
constexpr float kStopSpeed = 1;  // pixels per second below which motion ends

float& Axis(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// How far the content follows the pointer beyond an end: less and less, never a full view.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // In a 400 px view, 100 px of overshoot becomes about 48 and 400 px about 142.
  const float magnitude = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
  return std::copysign(magnitude, overStretch);
}

// A critically damped spring towards `target` (Game Programming Gems 4, 1.10).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True once the step reaches or passes the target from either side; stopping there prevents
  // oscillation.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = 0;
  }
  return result;
}

}  // namespace

Rect ScrollRect::ViewRect() const {
  if (const RectTransform* view = viewport.get()) return view->WorldRect();
  const RectTransform* own = RectOf(object());
  return own ? own->WorldRect() : Rect{};
}

Rect ScrollRect::ContentBounds(Vec2 delta) const {
  const RectTransform* c = content.get();
  if (!c) return ViewRect();
  Rect bounds = c->WorldRect();
  bounds.x += delta.x;
  bounds.y += delta.y;
  const Rect view = ViewRect();
  // Smaller content grows around its pivot: 100 wide at x 0 with pivot 0.5 in a 400 px view
  // becomes -150 to 250. It then has one resting place instead of a range.
  if (bounds.w < view.w) {
    bounds.x += bounds.w * c->pivot.x - view.w * c->pivot.x;
    bounds.w = view.w;
  }
  if (bounds.h < view.h) {
    bounds.y += bounds.h * c->pivot.y - view.h * c->pivot.y;
    bounds.h = view.h;
  }
  return bounds;
}

Vec2 ScrollRect::OffsetToFit(Vec2 delta) const {
  if (movementType == ScrollMovement::Unrestricted) return {};
  const Rect view = ViewRect(), bounds = ContentBounds(delta);
  const bool enabled[2] = {horizontal, vertical};
  const float viewMin[2] = {view.x, view.y}, viewMax[2] = {view.x + view.w, view.y + view.h};
  const float min[2] = {bounds.x, bounds.y}, max[2] = {bounds.x + bounds.w, bounds.y + bounds.h};
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float towardsStart = viewMin[axis] - min[axis];
    const float towardsEnd = viewMax[axis] - max[axis];
    // For a view from 0 to 400, content from 30 to 1030 yields -30, and content from -700 to 300
    // yields +100. ContentBounds is never smaller than the view, so a real gap opens at one end at
    // most.
    if (towardsStart < -kEdgeTolerance) {
      Axis(offset, axis) = towardsStart;
    } else if (towardsEnd > kEdgeTolerance) {
      Axis(offset, axis) = towardsEnd;
    }
  }
  return offset;
}

Vec2 ScrollRect::ToLocal(Vec2 screenDelta) const {
  const Vec2 s = content ? content->ParentScale() : Vec2{1, 1};
  // A parent scaled to 0 yields no movement instead of a division by zero.
  return {s.x != 0 ? screenDelta.x / s.x : 0, s.y != 0 ? screenDelta.y / s.y : 0};
}

Vec2 ScrollRect::ToScreen(Vec2 localDelta) const {
  const Vec2 s = content ? content->ParentScale() : Vec2{1, 1};
  return {localDelta.x * s.x, localDelta.y * s.y};
}

void ScrollRect::MoveContentTo(Vec2 anchored) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vec2 current = c->anchoredPosition();
  // A locked axis keeps its present value, so callers can pass a full vector.
  if (!horizontal) anchored.x = current.x;
  if (!vertical) anchored.y = current.y;
  c->SetAnchoredPosition(anchored);
}

Vec2 ScrollRect::normalizedPosition() const {
  const Rect view = ViewRect(), bounds = ContentBounds();
  auto along = [](float viewMin, float contentMin, float hidden) {
    if (hidden <= kEdgeTolerance) return viewMin > contentMin ? 1.0f : 0.0f;
    // Content 1000 wide at x -300 in a 400 px view at 0 hides 600, giving 300 / 600 = 0.5.
    return (viewMin - contentMin) / hidden;
  };
  return {along(view.x, bounds.x, bounds.w - view.w), along(view.y, bounds.y, bounds.h - view.h)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Rect view = ViewRect(), bounds = ContentBounds();
  const Vec2 wantedMin{view.x - position.x * (bounds.w - view.w),
                       view.y - position.y * (bounds.h - view.h)};
  const Vec2 move = ToLocal({wantedMin.x - bounds.x, wantedMin.y - bounds.y});
  MoveContentTo(c->anchoredPosition() + move);
  // Keeps this jump from being measured as drag velocity in the next Update.
  previousPosition_ = c->anchoredPosition();
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) {
  // A press alone stops content in flight, before any drag begins.
  velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content) return;
  dragging_ = true;
  // Starting from the press point includes the travel up to the drag threshold, so the content
  // catches up with the pointer.
  pointerStart_ = e.pressPosition;
  contentStart_ = content->anchoredPosition();
  onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform* c = content.get();
  if (!dragging_ || !c) return;
  // Worked out from the start of the drag, not from the last event, so resistance at an end does
  // not build up from move to move.
  Vec2 target = contentStart_ + ToLocal(e.position - pointerStart_);
  const Vec2 offset = ToLocal(OffsetToFit(ToScreen(target - c->anchoredPosition())));
  if (movementType == ScrollMovement::Clamped) {
    target += offset;
  } else if (movementType == ScrollMovement::Elastic) {
    const Rect view = ViewRect();
    // Takes the overshoot back in full, then returns the damped part, leaving the content partly
    // beyond the end.
    if (offset.x != 0) target.x += offset.x - RubberDelta(offset.x, view.w);
    if (offset.y != 0) target.y += offset.y - RubberDelta(offset.y, view.h);
  }
  MoveContentTo(target);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.Invoke();
}

void ScrollRect::OnDisable() {
  // Ends the drag without onEndDrag; a later OnEndDrag sees the cleared flag and returns.
  dragging_ = false;
  velocity = {};
}

void ScrollRect::Update() {
  RectTransform* c = content.get();
  const float dt = Time::Current().unscaledDeltaTime;
  // The zero check also protects the division by dt below.
  if (!c || dt <= 0) return;
  Vec2 position = c->anchoredPosition();
  if (!dragging_) {
    const Vec2 offset = ToLocal(OffsetToFit({}));
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Axis(velocity, axis);
      if (!enabled[axis]) {
        speed = 0;
      } else if (movementType == ScrollMovement::Elastic && Axis(offset, axis) != 0) {
        const float at = Axis(position, axis);
        // The pull goes before inertia and takes over the current speed, so content flying past an
        // end slows down without a jolt.
        Axis(position, axis) = SmoothDamp(at, at + Axis(offset, axis), speed, elasticity, dt);
      } else if (inertia) {
        // The power makes slowing independent of frame rate: at 0.135, a speed of 1000 falls to
        // 135 after one second.
        speed *= std::pow(decelerationRate, dt);
        Axis(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
      if (std::abs(speed) < kStopSpeed) speed = 0;
    }
    if (movementType == ScrollMovement::Clamped) {
      // Tests the position about to be set, so Clamped content never shows beyond an end; the axis
      // that hit it loses its speed.
      const Vec2 back = ToLocal(OffsetToFit(ToScreen(position - c->anchoredPosition())));
      if (back.x != 0) velocity.x = 0;
      if (back.y != 0) velocity.y = 0;
      position += back;
    }
    MoveContentTo(position);
  } else {
    // Measured whether or not inertia is on, so that a snap scroller can read it.
    const Vec2 now{(position.x - previousPosition_.x) / dt,
                   (position.y - previousPosition_.y) / dt};
    // Smooths uneven pointer moves: at 60 frames per second, velocity goes a sixth of the way to
    // the new reading; from 0.1 s upwards it takes it whole.
    const float follow = std::min(1.0f, dt * 10);
    velocity = {Lerp(velocity.x, now.x, follow), Lerp(velocity.y, now.y, follow)};
  }
  previousPosition_ = c->anchoredPosition();
}

}  // namespace engine
