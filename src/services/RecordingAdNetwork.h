#pragma once
// The advertising network as the run recorder hears it: the game gets the
// inner network's advertisements unchanged, and the recorder hears of each
// one made and of everything each reports, just before the game does.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/AdNetwork.h"
#include "services/RunRecording.h"

class RunRecorder;

class RecordingAdNetwork : public engine::Component, public AdNetwork {
 public:
  static constexpr const char* kTypeName = "RecordingAdNetwork";
  std::string_view TypeName() const override { return kTypeName; }

  // Set by the scene before it starts.
  engine::Ref<AdNetwork> inner;
  engine::Ref<RunRecorder> recorder;

  void Awake() override;

  void SetAppPauseOnFullScreenAd(bool pause) override;
  void Initialize(const std::string& appId) override;
  std::shared_ptr<AdBanner> CreateBanner(const std::string& unitId, AdSize size,
                                         AdPosition position) override;
  std::shared_ptr<AdInterstitial> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<AdRewarded> CreateRewarded(const std::string& unitId) override;

 private:
  void Note(run_recording::AdKind kind, run_recording::AdEvent event);
  // Listens to what every kind reports.
  void Watch(AdObject& ad, run_recording::AdKind kind);
};
