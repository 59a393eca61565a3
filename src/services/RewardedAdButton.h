#pragma once
// On a button that offers a rewarded advertisement: it can be pressed exactly
// while one is ready, following the advertising controller from frame to
// frame (an advertisement loaded, shown, or out of reach with the
// connection). While none is, the button stays where it is, dimmed, with its
// loading mark shown. A press raises OnAdStarting (where the offer says what
// the reward is for) and shows it.
#include <utility>
#include <vector>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

class RewardedAdButton : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RewardedAdButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Set by the scene before the button wakes.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Object> loadingMark;
  // Multiplies the colours of the button's graphics while no advertisement is ready.
  engine::Color dimmed{0.6f, 0.6f, 0.66f, 0.85f};

  SceneEvent<> OnAdStarting;

  void Awake() override;
  void Start() override;
  void Update() override;

  bool ready() const { return ready_; }

 private:
  void Press();
  void SetReady(bool ready);

  // The button's graphics, the loading mark's excepted, with their own colours.
  std::vector<std::pair<engine::Ref<engine::Graphic>, engine::Color>> looks_;
  bool ready_ = true;
};
