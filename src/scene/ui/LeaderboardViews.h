#pragma once
// The look of the stand-in social service's leaderboard screen: a dim cover
// that takes every press, and a card with the trophy, the title, ten rows,
// the note for a player not yet on the board and the close button
// "LeaderboardCloseButton". Its root carries the StandInLeaderboardView.
#include <vector>

#include "engine/core/Scene.h"
#include "scene/ui/TextSources.h"

// What the board says, each as it shows, in the language table's order: the
// interface makes their sources.
const std::vector<TextSlot>& LeaderboardTextSlots();
// The panel under `parent` (a canvas or any full-screen rectangle). Returns the panel.
engine::Ref<engine::Object> BuildLeaderboardPanel(const engine::Ref<engine::Object>& parent);
// The panel on a canvas of its own above the game's pages and popups.
engine::Ref<engine::Object> BuildLeaderboardScreen(engine::Scene& scene);
