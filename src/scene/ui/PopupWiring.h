#pragma once
// Button wiring that several popups share.
#include <functional>

#include "engine/ui/Button.h"
#include "scene/ui/InterfacePages.h"

class LeaderboardController;
class PlayerStats;

// Ends the run and goes back to the main menu, past an interstitial when one is due.
void WireBackToMenu(engine::Button& button, const PageContext& context);
// Ends the run and plays again from the first level.
void WirePlayAgain(engine::Button& button, const PageContext& context);
// A new run: the second chance's price starts again from its first step.
void WireNewRun(engine::Button& button, const PageContext& context);
// An interstitial, when one is loaded and the interval since the last has passed.
void WireInterstitial(engine::Button& button, const PageContext& context);

// The leaderboard is one of the services, built after the interface: it is
// looked up when it is needed.
void WithLeaderboard(const engine::Scene& scene,
                     const std::function<void(LeaderboardController&)>& f);
// The run's points become the best score, posted, when they beat it.
void KeepRunRecord(PlayerStats& stats);
