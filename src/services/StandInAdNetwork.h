#pragma once
// Our stand-in for an advertising network: it fills every request after a
// short delay of game time (or a long one, or never: "fill", "slow",
// "nofill"), raises every event from its own Update, and shows its
// advertisements inside the game: a banner strip docked at the bottom and
// full-screen interstitial and rewarded advertisements on top of everything.
// It follows the device's connection as it comes and goes: without one,
// requests wait and nothing loaded is ready to show.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "services/AdNetwork.h"

class StandInAdView;

class StandInAdNetwork : public engine::Component, public AdNetwork {
 public:
  static constexpr const char* kTypeName = "StandInAdNetwork";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Mode { Fill, NoFill, Slow };
  // "fill", "nofill" or "slow"; anything else is logged and fills.
  static Mode ModeFromSetting(std::string_view value);

  static constexpr const char* kNoFillMessage = "No fill";
  static constexpr const char* kNotLoadedMessage = "Ad not loaded";
  static constexpr const char* kBusyMessage = "Another ad is showing";

  Mode mode = Mode::Fill;
  float loadSeconds = 0.5f;  // game time from LoadAd to its answer
  float slowLoadSeconds = 6;
  float closeButtonDelay = 1;  // unscaled seconds before a full-screen ad can be closed
  float rewardedSeconds = 5;   // unscaled seconds to watch for the reward
  AdReward reward{"Reward", 1};

  // The looks of the three kinds; each builds its own canvas.
  engine::Template bannerView;
  engine::Template interstitialView;
  engine::Template rewardedView;

  void Update() override;

  void SetAppPauseOnFullScreenAd(bool pause) override { pauseOnFullScreen_ = pause; }
  void Initialize(const std::string& appId) override;
  std::shared_ptr<AdBanner> CreateBanner(const std::string& unitId, AdSize size,
                                         AdPosition position) override;
  std::shared_ptr<AdInterstitial> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<AdRewarded> CreateRewarded(const std::string& unitId) override;

  bool initialized() const { return initialized_; }
  // Whether the device reaches the internet now.
  bool online() const;
  // The full-screen advertisement on screen, if any.
  engine::Ref<StandInAdView> fullScreenView() const { return fullScreen_; }

  // Used by the stand-in advertisements.
  // Runs `event` from Update once `seconds` of game time have passed.
  void Post(float seconds, std::function<void()> event);
  float LoadDelay() const;
  engine::Ref<engine::Object> ShowBannerView();
  // Shows a full-screen view and holds the game; nothing when one is up already.
  engine::Ref<StandInAdView> OpenFullScreen(const engine::Template& view, float watchSeconds);
  void CloseFullScreen(const engine::Ref<StandInAdView>& view);

 private:
  struct Pending {
    double due;
    std::function<void()> event;
  };

  void ReleasePause();

  std::vector<Pending> pending_;
  engine::Ref<StandInAdView> fullScreen_;
  bool pauseOnFullScreen_ = false;
  bool gamePaused_ = false;
  bool initialized_ = false;
  bool wasOnline_ = true;
};
