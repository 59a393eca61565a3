#pragma once
// The look of the leaderboard screen, for whichever social service fills
// it: a dim cover that takes every press, and a card with the trophy, the
// title, the choice of board ("LeaderboardAllTimeButton",
// "LeaderboardWeekButton"), the list of rows that scrolls, the line under
// it and the close button "LeaderboardCloseButton". Its panel carries the
// LeaderboardView; it stays hidden until a service opens it.
#include "scene/ui/InterfacePages.h"

class LeaderboardView;

// On a canvas of its own above the game's pages and popups.
LeaderboardView& BuildLeaderboardScreen(PageContext& context);
// The settings' row with the player's name and the button drawing another.
void BuildPlayerNameRow(PageContext& context);
