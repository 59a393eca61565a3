/*
 * Drives the advertising network for the banner, the interstitial and the rewarded advertisement.
 * Start or ConsentGiven leads to StartServing, which opens the gate in Network(); until then that
 * returns null and the requests stop there. A request creates a new advertisement, connects its
 * events to the Handle methods and starts the load. The Handle methods log what happened, keep the
 * banner's flag up to date, pass events on to the scene and request a successor once a full-screen
 * advertisement closes.
 */
#include "services/AdController.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "services/PrivacyControll.h"
#include "services/ServerDataLoader.h"

engine::Ref<AdController> AdController::Instance;

namespace {

using engine::Log::Info;

// The application's and the three units' identifiers in the settings.
constexpr const char* kAppIdKey = "ads_app_id";
constexpr const char* kBannerIdKey = "ads_banner_id";
constexpr const char* kInterstitialIdKey = "ads_interstitial_id";
constexpr const char* kRewardedIdKey = "ads_rewarded_id";

std::string Setting(const char* key) {
  return engine::Platform::settings().Get(key);
}

// A plain decimal number: "10", "2.5", never an exponent.
std::string PlainNumber(double value) {
  // Six decimals are written, then trailing zeros and a bare point removed: 2.5 goes from
  // "2.500000" to "2.5". The point stops the stripping, so "10.000000" ends as "10" and not "1".
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// Instance is set here, before Start; a second controller that wakes takes the first one's place.
void AdController::Awake() {
  Instance = ref<AdController>();
}

void AdController::Start() {
  if (PrivacyControll::Accepted()) {
    StartServing();
  } else {
    Info("AdController: no advertisement until the privacy terms are accepted");
  }
}

// May be called again, or after Start has already begun serving: StartServing does its work once.
void AdController::ConsentGiven() {
  StartServing();
}

void AdController::StartServing() {
  if (consentGiven_) return;
  // Must be set before Network() is called, which returns null while it is false.
  consentGiven_ = true;
  AdNetwork* ads = Network();
  if (!ads) return;
  ads->SetAppPauseOnFullScreenAd(true);
  // The network is initialized before the first advertisement is requested from it.
  ads->Initialize(Setting(kAppIdKey));
  CreateAndLoadRewardedAd();
  RequestInterstitial();
  // A banner requested before consent was only remembered in bannerWanted_; it is requested again
  // now.
  if (bannerWanted_) RequestBanner();
}

// Callers must check for null: it means no consent yet, which is silent, or no network, which is
// warned about once.
AdNetwork* AdController::Network() {
  if (!consentGiven_) return nullptr;
  AdNetwork* ads = network.get();
  if (!ads && !missingNetworkLogged_) {
    missingNetworkLogged_ = true;
    engine::Log::Warning("AdController: no advertising network; no advertisement will show");
  }
  return ads;
}

AdRequest AdController::CreateAdRequest() {
  AdRequest request;
  request.testDevices = {kSimulatorTestDevice, "9691119693EEBEDD8587292016DFDEFD"};
  request.keywords = {"game"};
  request.gender = AdRequest::Gender::Male;
  request.birthday = AdRequest::Date{1985, 1, 1};
  request.childDirected = false;
  request.extras = {{"color_bg", "9B30FF"}};
  return request;
}

void AdController::RequestBanner() {
  // Noted before any early return, so that a request made without consent is not lost.
  bannerWanted_ = true;
  if (bannerOpened) return;
  // A banner still loading is taken down before its replacement is made, so its pending events
  // cannot reach this controller.
  if (bannerView) bannerView->Destroy();
  AdNetwork* ads = Network();
  if (!ads) return;
  bannerView = ads->CreateBanner(Setting(kBannerIdKey), AdSize::SmartBanner, AdPosition::Bottom);
  const auto self = ref<AdController>();
  bannerView->OnAdLoaded.AddListener(self, &AdController::HandleAdLoaded);
  bannerView->OnAdFailedToLoad.AddListener(self, &AdController::HandleAdFailedToLoad);
  bannerView->OnAdOpening.AddListener(self, &AdController::HandleAdOpened);
  bannerView->OnAdClosed.AddListener(self, &AdController::HandleAdClosed);
  bannerView->OnAdLeavingApplication.AddListener(self, &AdController::HandleAdLeftApplication);
  bannerView->LoadAd(CreateAdRequest());
}

void AdController::DestroyBanner() {
  bannerWanted_ = false;
  // Cleared by hand, because Destroy cancels pending events and no closing event may follow. Left
  // true, it would make the next RequestBanner return at once.
  bannerOpened = false;
  if (bannerView) bannerView->Destroy();
}

void AdController::RequestInterstitial() {
  // Raised before the network check, so listeners learn that nothing is ready even when no load
  // can start.
  OnInterstitialNotLoadedYet.Invoke();
  if (interstitial) interstitial->Destroy();
  AdNetwork* ads = Network();
  if (!ads) return;
  interstitial = ads->CreateInterstitial(Setting(kInterstitialIdKey));
  const auto self = ref<AdController>();
  interstitial->OnAdLoaded.AddListener(self, &AdController::HandleInterstitialLoaded);
  interstitial->OnAdFailedToLoad.AddListener(self, &AdController::HandleInterstitialFailedToLoad);
  interstitial->OnAdOpening.AddListener(self, &AdController::HandleInterstitialOpened);
  interstitial->OnAdClosed.AddListener(self, &AdController::HandleInterstitialClosed);
  interstitial->OnAdLeavingApplication.AddListener(
      self, &AdController::HandleInterstitialLeftApplication);
  interstitial->LoadAd(CreateAdRequest());
}

// When nothing is loaded, this call requests a new interstitial and shows none; it does not appear
// by itself once loaded, so the caller has to ask again.
void AdController::ShowInterstitial() {
  if (!interstitial || !interstitial->IsLoaded()) {
    Info("Interstitial is not ready yet");
    RequestInterstitial();
    return;
  }
  const float now = static_cast<float>(scene().time().time);
  // The interval must be exceeded, not just reached: with a delay of 60 and the last showing at
  // 100, a call at 160 is refused and one at 161 shows. lastShowInter starts at 0, so the first
  // showing waits for the scene's clock to pass the delay too. A refusal keeps the loaded
  // interstitial for later.
  if (now - lastShowInter <= ServerDataLoader::InterDelay()) {
    Info("no time yet");
    return;
  }
  interstitial->Show();
  lastShowInter = now;
}

// Runs at the start of serving and after each close. Listeners hear that no rewarded advertisement
// is ready before the new load begins, and OnRewardedAdLoaded tells them when it is.
void AdController::CreateAndLoadRewardedAd() {
  OnRewardedNotLoadedYet.Invoke();
  AdNetwork* ads = Network();
  if (!ads) return;
  // The previous one is released, not destroyed: it has already been shown.
  rewardedAd = ads->CreateRewarded(Setting(kRewardedIdKey));
  const auto self = ref<AdController>();
  rewardedAd->OnAdLoaded.AddListener(self, &AdController::HandleRewardedAdLoaded);
  rewardedAd->OnAdFailedToLoad.AddListener(self, &AdController::HandleRewardedAdFailedToLoad);
  rewardedAd->OnAdOpening.AddListener(self, &AdController::HandleRewardedAdOpening);
  rewardedAd->OnAdFailedToShow.AddListener(self, &AdController::HandleRewardedAdFailedToShow);
  rewardedAd->OnUserEarnedReward.AddListener(self, &AdController::HandleUserEarnedReward);
  rewardedAd->OnAdClosed.AddListener(self, &AdController::HandleRewardedAdClosed);
  rewardedAd->LoadAd(CreateAdRequest());
}

// Starts no load when none is ready; IsRewardedAdReady tells beforehand whether this will show
// anything.
void AdController::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->IsLoaded()) {
    rewardedAd->Show();
  } else {
    Info("Rewarded ad is not ready yet");
  }
}

void AdController::HandleAdLoaded() {
  Info("HandleAdLoaded event received");
  // A banner appears by itself once loaded, so loading already counts as opened and further
  // RequestBanner calls leave it in place.
  bannerOpened = true;
}

// The banner's flag stays as it was; if no banner was open, a later RequestBanner can try again.
void AdController::HandleAdFailedToLoad(const std::string& message) {
  Info("HandleFailedToReceiveAd event received with message: " + message);
}

void AdController::HandleAdOpened() {
  Info("HandleAdOpened event received");
  bannerOpened = true;
}

void AdController::HandleAdClosed() {
  Info("HandleAdClosed event received");
  bannerOpened = false;
}

void AdController::HandleAdLeftApplication() {
  Info("HandleAdLeftApplication event received");
}

void AdController::HandleInterstitialLoaded() {
  Info("HandleInterstitialLoaded event received");
  OnInterstitialLoaded.Invoke();
}

// No retry happens here; the next ShowInterstitial finds nothing loaded and requests another.
void AdController::HandleInterstitialFailedToLoad(const std::string& message) {
  Info("HandleInterstitialFailedToLoad event received with message: " + message);
}

void AdController::HandleInterstitialOpened() {
  Info("HandleInterstitialOpened event received");
}

void AdController::HandleInterstitialClosed() {
  Info("HandleInterstitialClosed event received");
  // The next one starts loading as soon as this one closes. Replacing it inside its own event
  // relies on the network keeping it alive until the event ends.
  RequestInterstitial();
}

void AdController::HandleInterstitialLeftApplication() {
  Info("HandleInterstitialLeftApplication event received");
}

void AdController::HandleRewardedAdLoaded() {
  Info("HandleRewardedAdLoaded event received");
  OnRewardedAdLoaded.Invoke();
}

void AdController::HandleRewardedAdFailedToLoad(const std::string& message) {
  Info("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdController::HandleRewardedAdOpening() {
  Info("HandleRewardedAdOpening event received");
}

void AdController::HandleRewardedAdFailedToShow(const std::string& message) {
  Info("HandleRewardedAdFailedToShow event received with message: " + message);
}

void AdController::HandleUserEarnedReward(const AdReward& reward) {
  // The reward is paid here and not on closing, since an advertisement closed early raises only
  // the closing event.
  OnContinueRewardEvent.Invoke();
  Info("HandleRewardedAdRewarded event received for " + PlainNumber(reward.amount) + " " +
       reward.type);
}

void AdController::HandleRewardedAdClosed() {
  Info("HandleRewardedAdClosed event received");
  // The reload comes first, so listeners of OnRewardedAdClosed already see the new advertisement,
  // normally not yet ready, and not the one just shown.
  CreateAndLoadRewardedAd();
  OnRewardedAdClosed.Invoke();
}

const engine::OperationTable& AdController::Operations() const {
  using engine::Op;
  // Built on the first call and shared by all controllers; Component's own operations are handed
  // in as the base.
  static const engine::OperationTable table = engine::OperationTable::Of<AdController>(
      {{"RequestBanner", Op(&AdController::RequestBanner)},
       {"DestroyBanner", Op(&AdController::DestroyBanner)},
       {"ShowInterstitial", Op(&AdController::ShowInterstitial)},
       {"ShowRewardedAd", Op(&AdController::ShowRewardedAd)}},
      &Component::Operations());
  return table;
}
