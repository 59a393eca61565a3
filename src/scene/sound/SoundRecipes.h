#pragma once
// How each of the game's sounds is made, as a signal before its final level.
// Every recipe is deterministic: the same code, the same sound.
#include "engine/audio/Synth.h"

namespace sound {

engine::Synth::Signal ShotSound();   // crossbow twang
engine::Synth::Signal ThunkSound();  // arrow into the target: a woody knock
engine::Synth::Signal ClinkSound();  // arrow on arrow: a metallic ping
engine::Synth::Signal CoinSound();   // bright two-note chime
engine::Synth::Signal BreakSound();  // the target breaks: crunch and a burst of noise
engine::Synth::Signal ClickSound();  // button click
engine::Synth::Signal BossSound();   // boss entrance: drum hits under a horn
// level won: a short rising jingle, `pitch` times higher than in C major
engine::Synth::Signal WinSound(float pitch = 1);
engine::Synth::Signal LoseSound();  // run lost: descending tones

}  // namespace sound
