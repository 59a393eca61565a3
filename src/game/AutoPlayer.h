#pragma once
// The script driver's built-in player. It predicts where the turning target
// will be when an arrow fired now arrives (by running the target's animation
// forward) and calls a shot safe only when the arrow will stick in a free
// place without crossing a stuck arrow on its way. Among safe moments it
// waits for one that lands near the middle of the widest free arc, so that a
// crowded target still has room for the last arrows of the quiver.
#include "engine/core/Scene.h"

class GameController;

class AutoPlayer {
 public:
  // True when a tap now fires an arrow that will stick.
  bool ShotIsSafe(const GameController& game);

 private:
  double waitingSince_ = -1;  // game time the current arrow started waiting
};
