/*
 * Keeps the hold reasons as bits, saves the game's time scale at the first hold and puts it back
 * when the last one is released.
 */
#include "game/PlayClock.h"

#include "engine/core/Object.h"
#include "game/GameController.h"

PlayClock& PlayClock::Of(GameController& game) {
  if (auto* clock = game.object().GetComponent<PlayClock>()) return *clock;
  auto& clock = game.object().AddComponent<PlayClock>();
  clock.game = game.ref<GameController>();
  return clock;
}

void PlayClock::Hold(Reason reason, bool held) {
  auto g = game;
  if (!g) return;
  const unsigned before = holds_;
  holds_ = held ? holds_ | reason : holds_ & ~static_cast<unsigned>(reason);
  // Only a change between no holds and some touches the time; saving again on a second hold would
  // store 0 and leave the game stopped.
  if (before == 0 && holds_ != 0) {
    scale_ = g->time;
    g->time = 0;
  } else if (before != 0 && holds_ == 0) {
    g->time = scale_;
  }
}

void PlayClock::HitStop(int frames) {
  if (frames <= 0) return;
  stopFrames_ = frames;
  Hold(kHitStop, true);
}

// Frames, not seconds: the clock this counts is the one it holds.
void PlayClock::Update() {
  if (stopFrames_ <= 0 || --stopFrames_ > 0) return;
  Hold(kHitStop, false);
}
