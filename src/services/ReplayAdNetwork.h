#pragma once
// The advertising network of a recorded run played again: its advertisements
// show nothing and report only what the recording says they reported, at
// the frame and the part of it they reported it in. What a player saw and
// pressed on them is the network's own business and is not in the recording.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "services/AdNetwork.h"
#include "services/RunRecording.h"

// An advertisement that does nothing by itself: it loads when told, and a
// show only marks it shown.
template <class Kind>
class ReplayedAd : public Kind {
 public:
  void LoadAd(const AdRequest&) override {
    if (state != run_recording::AdState::Showing) state = run_recording::AdState::Loading;
  }
  bool IsLoaded() const override { return state == run_recording::AdState::Loaded; }
  void Destroy() override {
    destroyed = true;
    state = run_recording::AdState::None;
  }

  run_recording::AdState state = run_recording::AdState::None;
  bool destroyed = false;
};

template <class Kind>
class ReplayedFullScreenAd : public ReplayedAd<Kind> {
 public:
  void Show() override {
    if (this->IsLoaded()) this->state = run_recording::AdState::Showing;
  }
};

class ReplayAdNetwork : public engine::Component, public AdNetwork {
 public:
  static constexpr const char* kTypeName = "ReplayAdNetwork";
  std::string_view TypeName() const override { return kTypeName; }

  // Raises `event` on the newest advertisement of `kind` (Pause and Resume
  // on the network, whatever the kind): at once when `early`, else in this
  // network's next Update, where a network raises what it has to tell.
  void Raise(run_recording::AdKind kind, run_recording::AdEvent event, bool early);
  // The newest advertisement of `kind` stands as it stood when the run began.
  void Restore(run_recording::AdKind kind, run_recording::AdState state);

  void Update() override;

  void SetAppPauseOnFullScreenAd(bool) override {}
  void Initialize(const std::string&) override {}
  std::shared_ptr<AdBanner> CreateBanner(const std::string& unitId, AdSize size,
                                         AdPosition position) override;
  std::shared_ptr<AdInterstitial> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<AdRewarded> CreateRewarded(const std::string& unitId) override;

 private:
  struct Pending {
    run_recording::AdKind kind;
    run_recording::AdEvent event;
  };
  void RaiseNow(run_recording::AdKind kind, run_recording::AdEvent event);

  std::shared_ptr<ReplayedAd<AdBanner>> banner_;
  std::shared_ptr<ReplayedFullScreenAd<AdInterstitial>> interstitial_;
  std::shared_ptr<ReplayedFullScreenAd<AdRewarded>> rewarded_;
  std::vector<Pending> pending_;
};
