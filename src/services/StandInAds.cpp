/*
 * Carries each advertisement through its states, from loading to loaded or failed, then showing
 * and shown, with Destroyed as the end. State changes happen at once, while the listeners are told
 * through Later, which queues the event in the network; the load's result is raised from such a
 * queued event. The base template does the loading, the banner appears as soon as it is filled,
 * and the full-screen kinds wait for Show.
 */
#include "services/StandInAds.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "services/StandInAdNetwork.h"
#include "services/StandInAdView.h"

template <class Kind>
void StandInAd<Kind>::LoadAd(const AdRequest&) {
  if (state_ == State::Destroyed || state_ == State::Showing) return;
  StandInAdNetwork* network = network_.get();
  if (!network) return;
  state_ = State::Loading;
  // Each load gets its own number, so only the newest is answered. If LoadAd is called twice in a
  // row, the tickets are 1 and 2, and Answer(1) returns because loadTicket_ is already 2.
  const uint64_t ticket = ++loadTicket_;
  Later(network->LoadDelay(), [ticket](StandInAd& ad) { ad.Answer(ticket); });
}

template <class Kind>
bool StandInAd<Kind>::IsLoaded() const {
  const StandInAdNetwork* network = network_.get();
  // The state stays Loaded when the connection drops, so the same advertisement is ready again
  // when it returns.
  return state_ == State::Loaded && network && network->online();
}

template <class Kind>
void StandInAd<Kind>::Answer(uint64_t ticket) {
  if (ticket != loadTicket_ || state_ != State::Loading) return;
  StandInAdNetwork* network = network_.get();
  // Without a connection the load neither fails nor ends: the same ticket is posted again, one
  // load delay later, until the device is online or a newer load replaces it.
  if (network && !network->online()) {
    Later(network->LoadDelay(), [ticket](StandInAd& ad) { ad.Answer(ticket); });
    return;
  }
  if (!network || network->mode == StandInAdNetwork::Mode::NoFill) {
    state_ = State::Failed;
    this->OnAdFailedToLoad.Invoke(StandInAdNetwork::kNoFillMessage);
    return;
  }
  // State and view are settled before the event, so a listener that asks IsLoaded or calls Show
  // finds them ready.
  state_ = State::Loaded;
  Filled();
  this->OnAdLoaded.Invoke();
}

template <class Kind>
void StandInAd<Kind>::Destroy() {
  // Events still queued for this advertisement are dropped when they come due, because Later
  // checks for this state.
  state_ = State::Destroyed;
  TakeOffScreen();
}

template <class Kind>
void StandInAd<Kind>::Later(float seconds, std::function<void(StandInAd&)> event) {
  StandInAdNetwork* network = network_.get();
  if (!network) return;
  // The network holds the advertisement only while it raises the event, so a
  // listener that replaces it from inside the event is safe.
  std::weak_ptr<StandInAd> weak = this->weak_from_this();
  network->Post(seconds, [weak, event = std::move(event)] {
    if (auto ad = weak.lock(); ad && ad->state_ != State::Destroyed) event(*ad);
  });
}

void StandInBanner::Filled() {
  if (StandInAdNetwork* network = network_.get()) view_ = network->ShowBannerView();
}

void StandInBanner::TakeOffScreen() {
  if (auto view = view_) view->scene().Destroy(view);
  view_.reset();
}

template <class Kind>
void StandInFullScreenAd<Kind>::Show() {
  StandInAdNetwork* network = this->network_.get();
  if (!network) return;
  if (!this->IsLoaded()) {
    Refused(StandInAdNetwork::kNotLoadedMessage);
    return;
  }
  // The network may refuse although the advertisement is loaded. The state then stays Loaded, so
  // Show can be tried again.
  view_ = network->OpenFullScreen(Look(*network), WatchSeconds());
  auto view = view_;
  if (!view) {
    Refused(StandInAdNetwork::kBusyMessage);
    return;
  }
  this->state_ = State::Showing;
  // The view's listeners hold a weak pointer, so an open view does not keep its advertisement
  // alive.
  std::weak_ptr<StandInFullScreenAd> weak =
      std::static_pointer_cast<StandInFullScreenAd>(this->shared_from_this());
  view->OnCloseRequested.AddListener([weak] {
    if (auto ad = weak.lock()) ad->Close();
  });
  view->OnWatchedToEnd.AddListener([weak] {
    if (auto ad = weak.lock()) ad->Watched();
  });
  this->Later(0, [](StandInAd<Kind>& ad) { ad.OnAdOpening.Invoke(); });
}

template <class Kind>
const engine::Template& StandInFullScreenAd<Kind>::Look(const StandInAdNetwork& network) const {
  return network.interstitialView;
}

template <class Kind>
void StandInFullScreenAd<Kind>::Close() {
  if (this->state_ != State::Showing) return;
  // Shown, not Loaded: the next showing needs a new LoadAd. A second close request fails the test
  // above and raises no second event.
  this->state_ = State::Shown;
  TakeOffScreen();
  this->Later(0, [](StandInAd<Kind>& ad) { ad.OnAdClosed.Invoke(); });
}

template <class Kind>
void StandInFullScreenAd<Kind>::TakeOffScreen() {
  auto view = view_;
  // The member is cleared first because closing can end the game's pause, and a listener to that
  // may destroy this advertisement and come back here.
  view_.reset();
  if (!view) return;
  if (StandInAdNetwork* network = this->network_.get()) {
    network->CloseFullScreen(view);
  } else {
    view->scene().Destroy(view->object().ref());
  }
}

void StandInRewarded::Refused(const char* why) {
  // The text is copied into the event, which runs after this call has returned. The cast holds
  // because Later passes back the advertisement it was called on.
  Later(0, [why = std::string(why)](StandInAd<AdRewarded>& ad) {
    static_cast<StandInRewarded&>(ad).OnAdFailedToShow.Invoke(why);
  });
}

const engine::Template& StandInRewarded::Look(const StandInAdNetwork& network) const {
  return network.rewardedView;
}

float StandInRewarded::WatchSeconds() const {
  // At least a frame, so that a reward always has something to wait for.
  constexpr float kShortest = 0.01f;
  StandInAdNetwork* network = network_.get();
  // The view takes 0 as nothing to watch, so a rewardedSeconds of 0 becomes 0.01, while 5 stays 5.
  return std::max(kShortest, network ? network->rewardedSeconds : 0);
}

void StandInRewarded::Watched() {
  StandInAdNetwork* network = network_.get();
  if (!network || state_ != State::Showing) return;
  // Posted before Close posts its own event. Both are due at the same time and the network keeps
  // their order, so the reward arrives before OnAdClosed.
  Later(0, [reward = network->reward](StandInAd<AdRewarded>& ad) {
    ad.OnUserEarnedReward.Invoke(reward);
  });
  Close();
}

// The template bodies are in this source file, so each kind must be instantiated here for other
// sources to link against it.
template class StandInAd<AdBanner>;
template class StandInAd<AdInterstitial>;
template class StandInAd<AdRewarded>;
template class StandInFullScreenAd<AdInterstitial>;
template class StandInFullScreenAd<AdRewarded>;
