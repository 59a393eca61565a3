#pragma once
// Asks the player to rate the game once DayFromStartToShow whole days have
// passed since the first start, or since the player last closed the prompt;
// at most once a start, and never again once the player has rated.
// Bound in the scene: the rate button to UIController::OnRateUs and
// DisableBanner, the close button to CloseBanner.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class LikeKontroller : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LikeKontroller";
  std::string_view TypeName() const override { return kTypeName; }

  int DayFromStartToShow = 3;
  engine::Ref<engine::Animator> BanerAnimator;
  engine::Ref<engine::Object> Banner;  // inactive until shown

  void Start() override;

  void ShowBanner();
  void CloseBanner();
  void DisableBanner();

 private:
  // The stored start of the waiting period; nothing when it is not a number.
  std::optional<int64_t> StoredStart() const;
  void StoreStartNow();

  const std::string plPref_BannerEnable = "plPref_BannerEnable";
  const std::string plPref_FStart = "plPref_FStart";
};
