#pragma once
// The looks of the stand-in network's advertisements, in the player's
// language, which they follow while they show: a banner strip for the bottom 100 pixels that the
// interface keeps free, and full-screen interstitial and rewarded advertisements on a canvas above
// everything, each with its close button "AdCloseButton". The two full-screen ones carry a
// StandInAdView on their root.
#include <vector>

#include "engine/core/Scene.h"
#include "scene/ui/TextSources.h"

namespace ad_views {

// What the advertisements say, each as it shows, in the language table's
// order: the interface makes their sources.
const std::vector<TextSlot>& TextSlots();

inline constexpr float kBannerHeight = 100;
inline constexpr int kBannerCanvasOrder = 25;         // above the pages and popups
inline constexpr int kFullScreenCanvasOrder = 40000;  // above even an open dropdown list

engine::Ref<engine::Object> BuildBanner(engine::Scene& scene);
engine::Ref<engine::Object> BuildInterstitial(engine::Scene& scene);
engine::Ref<engine::Object> BuildRewarded(engine::Scene& scene);

}  // namespace ad_views
