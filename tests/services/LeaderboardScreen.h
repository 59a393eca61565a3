#pragma once
// The leaderboard screen as the interface builds it, in a scene without the
// rest of the interface (its texts then read as their keys).
#include "engine/core/Scene.h"
#include "scene/ui/InterfacePages.h"
#include "scene/ui/LeaderboardViews.h"
#include "services/LeaderboardView.h"

namespace services_testing {

inline engine::Ref<LeaderboardView> BuildLeaderboardScreen(engine::Scene& scene) {
  const InterfaceLinks links;
  TextBook texts;
  InterfaceParts parts;
  PageContext context{scene, links, texts, {}, {}, parts};
  return ::BuildLeaderboardScreen(context).ref<LeaderboardView>();
}

}  // namespace services_testing
