#pragma once
// The menu's gift button: pressable while the gift is ready, otherwise
// disabled with a countdown to the next one. The time of the last gift is
// stored, so the wait runs on across restarts on the device's wall clock.
#include <cstdint>
#include <string>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Button;
class UIText;
}  // namespace engine

class GiftControll : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GiftControll";
  std::string_view TypeName() const override { return kTypeName; }

  uint64_t lastGet = 0;   // wall-clock ticks of the last gift; 0 until known
  float waitTime = 3000;  // milliseconds between gifts
  engine::Ref<engine::UIText> TimerIndicator;
  engine::Ref<engine::UIText> coinIndicator;

 private:
  engine::Ref<engine::Animator> anim;

 public:
  SceneEvent<> OnGetGiftEv;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void AnimateBatton();
  bool Ready() const;
  // The button's action.
  void GetGift();

  // hh:mm:ss of a wait in seconds, rounded to the second.
  static std::string Countdown(float seconds);

  const engine::OperationTable& Operations() const override;

 private:
  float RemainingSeconds() const;

  engine::Ref<engine::Button> get;
  const std::string PlPref_lastGet = "PlPref_lastGet";
};
