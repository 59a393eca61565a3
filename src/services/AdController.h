#pragma once
// The one owner of the game's advertisements: a banner docked at the bottom,
// an interstitial spaced by the remote interval, and a rewarded advertisement
// that pays for a continue or for coins. One interstitial and one rewarded
// advertisement are kept loading ahead of need and reloaded once shown.
//
// Nothing is asked of the network before the player has accepted the privacy
// terms: the controller starts when the scene starts if they were accepted
// earlier, otherwise at ConsentGiven(); a banner asked for meanwhile shows then.
//
// Other components reach it through AdController::Instance, which is empty
// in a scene without advertising: check it before use.
#include <memory>
#include <string>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/AdNetwork.h"

class AdController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "AdController";
  std::string_view TypeName() const override { return kTypeName; }

  static engine::Ref<AdController> Instance;

  // The player has earned a rewarded advertisement's reward (raised before it closes).
  SceneEvent<> OnContinueRewardEvent;
  // A rewarded advertisement has closed and the next one is already loading.
  SceneEvent<> OnRewardedAdClosed;

  // The network the controller drives; set by the scene before it starts.
  engine::Ref<AdNetwork> network;

  void Awake() override;
  void Start() override;
  // The player has just accepted the privacy terms.
  void ConsentGiven();

  void RequestBanner();
  void DestroyBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void CreateAndLoadRewardedAd();
  void ShowRewardedAd();
  static AdRequest CreateAdRequest();

  // A banner has loaded (or opened) and is on screen.
  bool IsBannerOpened() const { return bannerOpened; }
  // A rewarded advertisement has loaded and waits to be shown.
  bool IsRewardedAdReady() const { return rewardedAd && rewardedAd->IsLoaded(); }

  // The four events that only the scene listens to: buttons that follow
  // whether an advertisement is ready.
  SceneEvent<>& InterstitialLoadedEvent() { return OnInterstitialLoaded; }
  SceneEvent<>& InterstitialNotLoadedYetEvent() { return OnInterstitialNotLoadedYet; }
  SceneEvent<>& RewardedAdLoadedEvent() { return OnRewardedAdLoaded; }
  SceneEvent<>& RewardedNotLoadedYetEvent() { return OnRewardedNotLoadedYet; }

  // Banner events.
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  // Interstitial events.
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  // Rewarded advertisement events.
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward(const AdReward& reward);
  void HandleRewardedAdClosed();

  const engine::OperationTable& Operations() const override;

 private:
  void StartServing();
  // The network once the player has consented, or nothing (a missing one is said once in the log).
  AdNetwork* Network();

  SceneEvent<> OnInterstitialLoaded;
  SceneEvent<> OnInterstitialNotLoadedYet;
  SceneEvent<> OnRewardedAdLoaded;
  SceneEvent<> OnRewardedNotLoadedYet;
  std::shared_ptr<AdBanner> bannerView;
  std::shared_ptr<AdInterstitial> interstitial;
  std::shared_ptr<AdRewarded> rewardedAd;
  float lastShowInter = 0;
  bool bannerOpened = false;
  bool consentGiven_ = false;
  bool bannerWanted_ = false;  // the last of RequestBanner and DestroyBanner was a request
  bool missingNetworkLogged_ = false;
};
