/*
 * Turns pointer positions into a number within a range and shows that number on screen. A press or
 * drag becomes a fraction of the track's width in SetFromPointer, passes through
 * SetNormalizedValue and SetValue, and is stored once Validated has limited it. UpdateVisuals goes
 * the other way, writing the stored value's fraction into the anchors of the fill and handle.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Object.h"

namespace engine {

namespace {
Rect ParentWorldRect(const RectTransform& rect) {
  Transform* parent = rect.transform().parentTransform();
  const RectTransform* parentRect = parent ? RectOf(parent->object()) : nullptr;
  return parentRect ? parentRect->WorldRect() : rect.WorldRect();
}
}  // namespace

// The bounds are sorted first because std::clamp needs the lower one first, so minValue may exceed
// maxValue. NaN and infinity become the lower bound.
float Slider::Validated(float value) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(value)) value = lo;
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // The comparison uses the validated value: on a 0 to 1 slider already at 1, SetValue(5) stores 1
  // again and stays silent.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Validated(value);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
  SetValue(Lerp(minValue, maxValue, Clamp01(t)));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

Rect Slider::TrackRect() const {
  // The handle's anchors are fractions of its parent, so measuring the pointer against that same
  // rectangle keeps the handle under it.
  if (const RectTransform* handle = handleRect.get()) return ParentWorldRect(*handle);
  if (const RectTransform* fill = fillRect.get()) return ParentWorldRect(*fill);
  const RectTransform* own = RectOf(object());
  return own ? own->WorldRect() : Rect{};
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (!isPressed()) return;
  handleOffset_ = 0;
  if (const RectTransform* handle = handleRect.get()) {
    const Rect h = handle->WorldRect();
    // With the handle's centre at 50, a press at 54 stores 4, which SetFromPointer subtracts
    // again, so the press itself does not move the handle.
    if (h.Contains(e.position)) handleOffset_ = e.position.x - h.Center().x;
  }
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (isPressed() && IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vec2 position) {
  const Rect track = TrackRect();
  if (track.w <= 0) return;
  SetNormalizedValue((position.x - handleOffset_ - track.x) / track.w);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = t;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin.x = handle->anchorMax.x = t;
  }
}

}  // namespace engine
