#pragma once
// The component on the root of a stand-in full-screen advertisement: it shows
// the close button after a moment and, for a rewarded one, counts down the
// time the player has to watch. Both run on unscaled time, since the game's
// clock is held while the advertisement covers it.
#include <functional>
#include <string>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class UIImage;
class UIText;
}  // namespace engine

class StandInAdView : public engine::Component {
 public:
  static constexpr const char* kTypeName = "StandInAdView";
  std::string_view TypeName() const override { return kTypeName; }

  // Set by the view's builder.
  engine::Ref<engine::Button> closeButton;  // hidden until closeButtonDelay has passed
  engine::Ref<engine::UIText> countdownText;
  engine::Ref<engine::UIImage> progressFill;
  std::function<std::string(int secondsLeft)> countdownLabel;

  // Set by the network when it shows the view.
  float closeButtonDelay = 1;
  float watchSeconds = 0;  // 0: nothing to watch to the end

  SceneEvent<> OnCloseRequested;
  SceneEvent<> OnWatchedToEnd;

  void Start() override;
  void Update() override;

  float elapsed() const { return elapsed_; }

 private:
  void ShowProgress();

  float elapsed_ = 0;
  bool watched_ = false;
};
