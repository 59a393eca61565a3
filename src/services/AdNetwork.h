#pragma once
// The advertising network as the game sees it: banners, interstitials and
// rewarded advertisements, each an object that loads, shows and reports what
// happened through its events.
//
// Contract for every network behind this interface:
// - events are raised on the main thread from the frame loop, never from
//   inside a call on the advertisement (LoadAd, Show, Destroy);
// - an advertisement keeps no event pending once it has been destroyed or
//   released, so a replaced one never reports late;
// - the network keeps an advertisement alive while it raises one of its
//   events, so a listener may replace it from inside the event.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/SceneEvent.h"

// What a load asks of the network: test devices and targeting.
struct AdRequest {
  enum class Gender { Unknown, Male, Female };
  struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
  };

  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  Gender gender = Gender::Unknown;
  std::optional<Date> birthday;
  std::optional<bool> childDirected;  // unset: the network decides
  std::map<std::string, std::string> extras;
};

// The network's marker for "any simulator" among the test devices.
inline constexpr const char* kSimulatorTestDevice = "SIMULATOR";

struct AdReward {
  std::string type;
  double amount = 0;
};

enum class AdPosition { Bottom };
enum class AdSize { SmartBanner };  // full width, height chosen by the network

class AdObject {
 public:
  virtual ~AdObject() = default;

  virtual void LoadAd(const AdRequest& request) = 0;
  // Loaded and not yet shown.
  virtual bool IsLoaded() const = 0;
  // Takes it off the screen and cancels its pending events.
  virtual void Destroy() = 0;

  SceneEvent<> OnAdLoaded;
  SceneEvent<std::string> OnAdFailedToLoad;
  SceneEvent<> OnAdOpening;
  SceneEvent<> OnAdClosed;
};

// A banner shows itself at its position once it has loaded.
class AdBanner : public AdObject {
 public:
  SceneEvent<> OnAdLeavingApplication;
};

class AdInterstitial : public AdObject {
 public:
  virtual void Show() = 0;
  SceneEvent<> OnAdLeavingApplication;
};

class AdRewarded : public AdObject {
 public:
  virtual void Show() = 0;
  SceneEvent<std::string> OnAdFailedToShow;
  // Raised before OnAdClosed when the advertisement was watched to the end.
  SceneEvent<AdReward> OnUserEarnedReward;
};

// The Create calls never return null.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Whether the game is paused while a full-screen advertisement shows.
  virtual void SetAppPauseOnFullScreenAd(bool pause) = 0;
  virtual void Initialize(const std::string& appId) = 0;

  virtual std::shared_ptr<AdBanner> CreateBanner(const std::string& unitId, AdSize size,
                                                 AdPosition position) = 0;
  virtual std::shared_ptr<AdInterstitial> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<AdRewarded> CreateRewarded(const std::string& unitId) = 0;

  // Raised with true when a full-screen advertisement holds the game and with
  // false when it lets go, while the pause option is on.
  SceneEvent<bool> OnAppPause;
};
