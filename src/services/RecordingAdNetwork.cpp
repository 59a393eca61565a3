#include "services/RecordingAdNetwork.h"

#include "engine/platform/Log.h"
#include "services/ReplayAdNetwork.h"
#include "services/RunRecorder.h"

using run_recording::AdEvent;
using run_recording::AdKind;

namespace {

// Without one, advertisements that never load (and a log line).
AdNetwork* Inner(const engine::Ref<AdNetwork>& inner) {
  AdNetwork* network = inner.get();
  if (!network) engine::Log::Error("RecordingAdNetwork: no network to record");
  return network;
}

}  // namespace

// The pause event belongs to each network object, so the inner one's has to be raised again here
// for the game's listeners. The recorder is told first. This reads `inner` directly, so a missing
// network is not logged at this point.
void RecordingAdNetwork::Awake() {
  if (AdNetwork* network = inner.get()) {
    network->OnAppPause.AddListener(ref<RecordingAdNetwork>(),
                                    [](RecordingAdNetwork& self, bool paused) {
                                      if (auto r = self.recorder) r->NoteAdPause(paused);
                                      self.OnAppPause.Invoke(paused);
                                    });
  }
}

void RecordingAdNetwork::SetAppPauseOnFullScreenAd(bool pause) {
  if (AdNetwork* network = Inner(inner)) network->SetAppPauseOnFullScreenAd(pause);
}

void RecordingAdNetwork::Initialize(const std::string& appId) {
  if (AdNetwork* network = Inner(inner)) network->Initialize(appId);
}

void RecordingAdNetwork::Note(AdKind kind, AdEvent event) {
  if (auto r = recorder) r->NoteAd(kind, event);
}

// Notes the making first, ahead of any event the listeners may pass on. Only the kind and the
// event are kept; the failure text is dropped.
void RecordingAdNetwork::Watch(AdObject& ad, AdKind kind) {
  if (auto r = recorder) r->NoteAdMade(kind);
  const auto self = ref<RecordingAdNetwork>();
  ad.OnAdLoaded.AddListener(self, [kind](RecordingAdNetwork& n) { n.Note(kind, AdEvent::Loaded); });
  ad.OnAdFailedToLoad.AddListener(self, [kind](RecordingAdNetwork& n, const std::string&) {
    n.Note(kind, AdEvent::FailedToLoad);
  });
  ad.OnAdOpening.AddListener(self,
                             [kind](RecordingAdNetwork& n) { n.Note(kind, AdEvent::Opening); });
  ad.OnAdClosed.AddListener(self, [kind](RecordingAdNetwork& n) { n.Note(kind, AdEvent::Closed); });
}

std::shared_ptr<AdBanner> RecordingAdNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                                           AdPosition position) {
  AdNetwork* network = Inner(inner);
  // The caller gets an object even without a network, so it needs no null check for that case. The
  // inner network must return one as well, since Watch takes it by reference.
  auto banner = network ? network->CreateBanner(unitId, size, position)
                        : std::make_shared<ReplayedAd<AdBanner>>();
  Watch(*banner, AdKind::Banner);
  // Added here and for interstitials rather than in Watch, which handles only what all three kinds
  // share.
  banner->OnAdLeavingApplication.AddListener(ref<RecordingAdNetwork>(), [](RecordingAdNetwork& n) {
    n.Note(AdKind::Banner, AdEvent::LeftApplication);
  });
  return banner;
}

std::shared_ptr<AdInterstitial> RecordingAdNetwork::CreateInterstitial(const std::string& unitId) {
  AdNetwork* network = Inner(inner);
  auto interstitial = network ? network->CreateInterstitial(unitId)
                              : std::make_shared<ReplayedFullScreenAd<AdInterstitial>>();
  Watch(*interstitial, AdKind::Interstitial);
  interstitial->OnAdLeavingApplication.AddListener(
      ref<RecordingAdNetwork>(),
      [](RecordingAdNetwork& n) { n.Note(AdKind::Interstitial, AdEvent::LeftApplication); });
  return interstitial;
}

std::shared_ptr<AdRewarded> RecordingAdNetwork::CreateRewarded(const std::string& unitId) {
  AdNetwork* network = Inner(inner);
  auto rewarded = network ? network->CreateRewarded(unitId)
                          : std::make_shared<ReplayedFullScreenAd<AdRewarded>>();
  Watch(*rewarded, AdKind::Rewarded);
  const auto self = ref<RecordingAdNetwork>();
  rewarded->OnAdFailedToShow.AddListener(self, [](RecordingAdNetwork& n, const std::string&) {
    n.Note(AdKind::Rewarded, AdEvent::FailedToShow);
  });
  // The recording gets the fact of the reward, not its contents; the game reads those from the
  // same event.
  rewarded->OnUserEarnedReward.AddListener(self, [](RecordingAdNetwork& n, const AdReward&) {
    n.Note(AdKind::Rewarded, AdEvent::Reward);
  });
  return rewarded;
}
