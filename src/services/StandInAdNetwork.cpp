/*
 * Plays the part of an ad network with a queue of timed events and one slot for a full-screen
 * view. The advertisements it creates call back into it: Post delays their events, Update raises
 * those that are due, and OpenFullScreen and CloseFullScreen manage the slot. The pause sent to
 * the game is tied to that slot, so it begins when a view takes it and ends when the slot is
 * empty.
 */
#include "services/StandInAdNetwork.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "services/StandInAdView.h"
#include "services/StandInAds.h"

StandInAdNetwork::Mode StandInAdNetwork::ModeFromSetting(std::string_view value) {
  // An empty setting means fill and passes without the warning.
  if (value == "nofill") return Mode::NoFill;
  if (value == "slow") return Mode::Slow;
  if (value != "fill" && !value.empty()) {
    engine::Log::Warning("Stand-in ads: unknown mode \"" + std::string(value) +
                         "\", filling every request");
  }
  return Mode::Fill;
}

void StandInAdNetwork::Initialize(const std::string&) {
  initialized_ = true;
}

std::shared_ptr<AdBanner> StandInAdNetwork::CreateBanner(const std::string&, AdSize, AdPosition) {
  return std::make_shared<StandInBanner>(ref<StandInAdNetwork>());
}

std::shared_ptr<AdInterstitial> StandInAdNetwork::CreateInterstitial(const std::string&) {
  return std::make_shared<StandInInterstitial>(ref<StandInAdNetwork>());
}

std::shared_ptr<AdRewarded> StandInAdNetwork::CreateRewarded(const std::string&) {
  return std::make_shared<StandInRewarded>(ref<StandInAdNetwork>());
}

bool StandInAdNetwork::online() const {
  return engine::Platform::device().InternetReachable();
}

float StandInAdNetwork::LoadDelay() const {
  return mode == Mode::Slow ? slowLoadSeconds : loadSeconds;
}

void StandInAdNetwork::Post(float seconds, std::function<void()> event) {
  // Due times are in scaled game time. A delay of 0 is due at the current time itself, so it is
  // raised at the next Update even if the game clock stands still.
  pending_.push_back({scene().time().time + seconds, std::move(event)});
}

void StandInAdNetwork::Update() {
  if (const bool now = online(); now != wasOnline_) {
    wasOnline_ = now;
    engine::Log::Info(now ? "Stand-in ads: the connection is back"
                          : "Stand-in ads: no connection; advertisements wait for one");
  }
  // Events posted while these run wait for the next frame.
  const double now = scene().time().time;
  std::vector<Pending> due;
  // The stable partition keeps the order of posting among due events; a rewarded ad relies on it
  // to report the reward before the closing.
  auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                          [now](const Pending& p) { return p.due <= now; });
  due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstLater));
  pending_.erase(pending_.begin(), firstLater);
  for (auto& p : due) p.event();
  // A view taken away by anyone else still lets the game go on.
  if (!fullScreen_) ReleasePause();
}

void StandInAdNetwork::ReleasePause() {
  // The flag pairs each pause with one release, however often this is called. It falls before the
  // listeners run, and during shutdown it falls without telling them.
  if (!gamePaused_) return;
  gamePaused_ = false;
  if (!scene().shuttingDown()) OnAppPause.Invoke(false);
}

engine::Ref<engine::Object> StandInAdNetwork::ShowBannerView() {
  if (!bannerView) return {};
  return scene().Instantiate(bannerView);
}

engine::Ref<StandInAdView> StandInAdNetwork::OpenFullScreen(const engine::Template& view,
                                                            float watchSeconds) {
  // An empty result tells the caller that nothing was shown: the slot is taken, the template is
  // unset or, below, the view lacks its component.
  if (fullScreen_ || !view) return {};
  auto root = scene().Instantiate(view);
  auto shown = root ? root->GetRef<StandInAdView>() : engine::Ref<StandInAdView>();
  if (!shown) {
    engine::Log::Error("Stand-in ads: a full-screen view without its StandInAdView");
    if (root) scene().Destroy(root);
    return {};
  }
  shown->closeButtonDelay = closeButtonDelay;
  shown->watchSeconds = watchSeconds;
  fullScreen_ = shown;
  if (pauseOnFullScreen_ && !gamePaused_) {
    gamePaused_ = true;
    OnAppPause.Invoke(true);
  }
  return shown;
}

void StandInAdNetwork::CloseFullScreen(const engine::Ref<StandInAdView>& view) {
  if (auto shown = view) scene().Destroy(shown->object().ref());
  // Closing a view that does not hold the slot removes it but leaves the current one and its pause
  // alone.
  if (!(fullScreen_ == view)) return;
  fullScreen_.reset();
  ReleasePause();
}
