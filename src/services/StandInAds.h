#pragma once
// The stand-in network's three kinds of advertisement. Each answers a load
// after the network's delay, raises its events only through the network's
// Update, and goes quiet once destroyed or released. Without a connection a
// load waits for one, and a loaded advertisement is not ready to show.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "services/AdNetwork.h"

class StandInAdNetwork;
class StandInAdView;
namespace engine {
class Object;
}

// Loading, shared by the three kinds.
template <class Kind>
class StandInAd : public Kind, public std::enable_shared_from_this<StandInAd<Kind>> {
 public:
  explicit StandInAd(engine::Ref<StandInAdNetwork> network) : network_(std::move(network)) {}

  void LoadAd(const AdRequest& request) override;
  bool IsLoaded() const override;
  void Destroy() override;

 protected:
  enum class State { Idle, Loading, Loaded, Failed, Showing, Shown, Destroyed };

  // Runs `event` on this advertisement from the network's Update after
  // `seconds` of game time, unless it has been destroyed or released by then.
  void Later(float seconds, std::function<void(StandInAd&)> event);
  virtual void Filled() {}
  virtual void TakeOffScreen() {}

  engine::Ref<StandInAdNetwork> network_;
  State state_ = State::Idle;

 private:
  void Answer(uint64_t ticket);
  uint64_t loadTicket_ = 0;
};

class StandInBanner final : public StandInAd<AdBanner> {
 public:
  using StandInAd::StandInAd;
  ~StandInBanner() override { TakeOffScreen(); }

 private:
  void Filled() override;
  void TakeOffScreen() override;
  engine::Ref<engine::Object> view_;
};

// Interstitial and rewarded: a full-screen view that the player closes.
template <class Kind>
class StandInFullScreenAd : public StandInAd<Kind> {
 public:
  using StandInAd<Kind>::StandInAd;
  ~StandInFullScreenAd() override { TakeOffScreen(); }
  void Show() override;

 protected:
  using State = typename StandInAd<Kind>::State;
  // A show that cannot happen now (not loaded, another ad up).
  virtual void Refused(const char* /*why*/) {}
  virtual const engine::Template& Look(const StandInAdNetwork& network) const;
  // How long the player watches for a reward; 0: no reward.
  virtual float WatchSeconds() const { return 0; }
  virtual void Watched() {}
  void Close();
  void TakeOffScreen() override;

  engine::Ref<StandInAdView> view_;
};

class StandInInterstitial final : public StandInFullScreenAd<AdInterstitial> {
 public:
  using StandInFullScreenAd::StandInFullScreenAd;
};

class StandInRewarded final : public StandInFullScreenAd<AdRewarded> {
 public:
  using StandInFullScreenAd::StandInFullScreenAd;

 private:
  void Refused(const char* why) override;
  const engine::Template& Look(const StandInAdNetwork& network) const override;
  float WatchSeconds() const override;
  void Watched() override;
};
