#pragma once
// Makes an object tremble around its resting place, the strength fading
// linearly to nothing. There is one shake at a time in the game: the state is
// class-wide and applies to the object whose ShakeObject started last, and
// every active ShakeObject advances it each frame. A Shake while one runs
// starts it over around the same resting place; setting `stop` puts the
// object back at rest at the next frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "services/ShakeMode.h"

class ShakeObject : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ShakeObject";
  std::string_view TypeName() const override { return kTypeName; }

  static bool stop;

  float Duration = 0.5f;
  float Power = 1;

  void Start() override;
  void Update() override;

  // Along x and y, with this component's Duration and Power.
  void Shake();
  // Along every axis.
  static void Shake(float duration, float power);
  static void Shake(float duration, float power, ShakeMode mode);

 private:
  static engine::Ref<engine::Object> tr;
  static float elapsed;
  static float i_Duration;
  static float i_Power;
  static float percentComplete;
  static ShakeMode i_Mode;
  static engine::Vec3 originalPos;
};
