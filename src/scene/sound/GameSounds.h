#pragma once
// Every sound of the game, synthesized once and shared by the audio sources
// that play them. Each clip is named after its event ("shot", "thunk",
// "clink", "coin", "break", "click", "boss", "win", "lose", "boss-beaten",
// "dot", "tally", "gift", "purchase", "tick") and lasts under a second and a
// bit.
//
// Each peaks at its own level, set for the mix rather than for the sound
// alone: the sounds of every arrow sit lowest, a won level, a loss and a
// boss's entrance and fall stand out, and whatever plays at once (the last
// arrow's knock under the break and the jingle, the shot of a tap still in
// flight, the dot's pop and the coins' tally over the jingle's tail) stays
// below kMixCeiling, so that no device clips.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sound {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

inline constexpr float kMixCeiling = 0.708f;  // -3 dB below full scale

struct GameSounds {
  ClipPtr shot, thunk, clink, coin, breakApart, click, boss, win, lose, bossBeaten, dot, tally,
      gift, purchase, tick;
  // The level-won jingle in C ("win"), D ("win-d") and F ("win-f"): a won
  // level sounds one of them at random.
  std::vector<ClipPtr> wins;

  // Synthesizes every clip (a few milliseconds).
  static GameSounds Make();
  // The clips made on first use, for the life of the process.
  static const GameSounds& Shared();

  // One clip an event (the jingle in C standing for its keys).
  std::array<ClipPtr, 15> All() const {
    return {shot, thunk,      clink, coin,  breakApart, click,    boss, win,
            lose, bossBeaten, dot,   tally, gift,       purchase, tick};
  }
  // The clip of that name; an unknown name is logged and gives an empty pointer.
  ClipPtr Find(std::string_view name) const;
};

}  // namespace sound
