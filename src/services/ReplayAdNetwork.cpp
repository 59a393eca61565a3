/*
 * Plays the recorded outcomes of advertisements back through the callbacks their listeners already
 * use. Raise either reports at once or queues the event for Update; both ways meet in RaiseNow,
 * which finds the newest advertisement of the kind and hands it to Tell. Creating another of the
 * same kind replaces the held pointer, so the earlier one hears nothing more.
 */
#include "services/ReplayAdNetwork.h"

#include <utility>

using run_recording::AdEvent;
using run_recording::AdKind;
using run_recording::AdState;

namespace {

constexpr const char* kRecordedFailure = "as recorded";

// A destroyed advertisement stays held until the next one of its kind is created, so the pointer
// alone does not tell whether it may still report.
template <class Ad>
bool Standing(const std::shared_ptr<Ad>& ad) {
  return ad && !ad->destroyed;
}

// What every kind reports.
template <class Ad>
void Tell(Ad& ad, AdEvent event) {
  // The state moves before the listeners run, so one that asks IsLoaded from inside OnAdLoaded
  // already gets true.
  ad.state = run_recording::StateAfter(event, ad.state);
  switch (event) {
    case AdEvent::Loaded:
      ad.OnAdLoaded.Invoke();
      break;
    case AdEvent::FailedToLoad:
      ad.OnAdFailedToLoad.Invoke(kRecordedFailure);
      break;
    case AdEvent::Opening:
      ad.OnAdOpening.Invoke();
      break;
    case AdEvent::Closed:
      ad.OnAdClosed.Invoke();
      break;
    case AdEvent::LeftApplication:
      // Kinds without this callback compile to nothing here; the event then passes without a word
      // and leaves their state as it was.
      if constexpr (requires { ad.OnAdLeavingApplication; }) ad.OnAdLeavingApplication.Invoke();
      break;
    case AdEvent::FailedToShow:
      if constexpr (requires { ad.OnAdFailedToShow; }) ad.OnAdFailedToShow.Invoke(kRecordedFailure);
      break;
    case AdEvent::Reward:
      if constexpr (requires { ad.OnUserEarnedReward; })
        ad.OnUserEarnedReward.Invoke({"Reward", 1});
      break;
    case AdEvent::Pause:
    case AdEvent::Resume:
      break;
  }
}

}  // namespace

void ReplayAdNetwork::Raise(AdKind kind, AdEvent event, bool early) {
  if (early) {
    RaiseNow(kind, event);
  } else {
    pending_.push_back({kind, event});
  }
}

void ReplayAdNetwork::RaiseNow(AdKind kind, AdEvent event) {
  if (event == AdEvent::Pause || event == AdEvent::Resume) {
    OnAppPause.Invoke(event == AdEvent::Pause);
    return;
  }
  // The network keeps the advertisement alive while it reports: a listener may replace it.
  switch (kind) {
    case AdKind::Banner:
      if (auto ad = banner_; Standing(ad)) Tell(*ad, event);
      break;
    case AdKind::Interstitial:
      if (auto ad = interstitial_; Standing(ad)) Tell(*ad, event);
      break;
    case AdKind::Rewarded:
      if (auto ad = rewarded_; Standing(ad)) Tell(*ad, event);
      break;
  }
}

// Goes through RaiseNow, so listeners hear the outcome, and the advertisement must already have
// been created or nothing happens. One recorded as showing comes back as loaded; None, Loading and
// Shown raise nothing.
void ReplayAdNetwork::Restore(AdKind kind, AdState state) {
  switch (state) {
    case AdState::Loaded:
    case AdState::Showing:
      RaiseNow(kind, AdEvent::Loaded);
      break;
    case AdState::Failed:
      RaiseNow(kind, AdEvent::FailedToLoad);
      break;
    default:
      break;
  }
}

void ReplayAdNetwork::Update() {
  // The queue is emptied before the first listener runs: an event raised from a listener lands in
  // the new queue and waits for the next Update, and the list being walked never changes.
  const auto due = std::exchange(pending_, {});
  for (const Pending& p : due) RaiseNow(p.kind, p.event);
}

std::shared_ptr<AdBanner> ReplayAdNetwork::CreateBanner(const std::string&, AdSize, AdPosition) {
  banner_ = std::make_shared<ReplayedAd<AdBanner>>();
  return banner_;
}

std::shared_ptr<AdInterstitial> ReplayAdNetwork::CreateInterstitial(const std::string&) {
  interstitial_ = std::make_shared<ReplayedFullScreenAd<AdInterstitial>>();
  return interstitial_;
}

std::shared_ptr<AdRewarded> ReplayAdNetwork::CreateRewarded(const std::string&) {
  rewarded_ = std::make_shared<ReplayedFullScreenAd<AdRewarded>>();
  return rewarded_;
}
