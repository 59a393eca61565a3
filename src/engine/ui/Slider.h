#pragma once
// A horizontal slider, left to right. A press on the track sets the value under
// the pointer; a press on the handle keeps the handle's offset while dragging.
// The sound switch is a slider from 0 to 1 with whole numbers.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;
  // Optional parts: the fill spans the track up to the value, the handle sits on it.
  // The track is the handle's parent rectangle (or the fill's, or the slider's own).
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  // Clamps (and rounds, with wholeNumbers); notifies onValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  bool TakesDrag() const override { return true; }
  void OnEnable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

  std::string_view TypeName() const override { return "Slider"; }

 private:
  float Validated(float value) const;
  Rect TrackRect() const;
  void SetFromPointer(Vec2 position);
  void UpdateVisuals();

  float value_ = 0;
  float handleOffset_ = 0;
};

}  // namespace engine
