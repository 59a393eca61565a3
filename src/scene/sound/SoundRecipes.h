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
// a boss beaten: a brass fanfare over a roll, bigger than a won level's jingle
engine::Synth::Signal BossBeatenSound();
engine::Synth::Signal DotSound();       // a stage's dot fills: a soft bubble pop
engine::Synth::Signal TallySound();     // the level's coins land on the counter: a glittery rattle
engine::Synth::Signal GiftSound();      // the gift taken: a sparkling rising arpeggio
engine::Synth::Signal PurchaseSound();  // a purchase: a till's two bells over a coin's rattle
engine::Synth::Signal TickSound();      // the second chance running out: a soft clock tick

}  // namespace sound
