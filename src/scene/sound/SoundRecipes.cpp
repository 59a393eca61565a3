#include "scene/sound/SoundRecipes.h"

#include <cmath>

namespace sound {
namespace {

using engine::Synth::Envelope;
using engine::Synth::Mix;
using engine::Synth::Noise;
using engine::Synth::Signal;
using engine::Synth::Tone;
using engine::Synth::Wave;

// Struck things fade exponentially; the ADSR envelope only fades linearly.
Signal& Decay(Signal& s, float tau) {
  for (size_t i = 0; i < s.samples.size(); ++i) {
    s.samples[i] *= std::exp(-static_cast<float>(i) / s.sampleRate / tau);
  }
  return s;
}

// A struck partial: a sine that starts at once and rings out.
Signal Ring(float hz, float seconds, float tau, float gain) {
  Signal s = Tone(Wave::Sine, seconds, hz);
  s.Shape({0.001f, 0, 1, 0.01f});
  return Decay(s, tau).Gain(gain);
}

// A short band of noise: a crack, a scrape, a breath.
Signal Burst(float seconds, uint32_t seed, float lowHz, float highHz, float tau) {
  Signal s = Noise(seconds, seed).HighPass(lowHz).LowPass(highHz);
  s.Shape({0.001f, 0, 1, 0.005f});
  return Decay(s, tau);
}

// A soft musical note: triangle body with a sine an octave up for shine.
Signal Note(float hz, float seconds, float shine) {
  Signal body = Tone(Wave::Triangle, seconds, hz);
  Signal octave = Tone(Wave::Sine, seconds, hz * 2);
  Signal note = Mix(body, octave.Gain(shine));
  return note.Shape({0.004f, 0.06f, 0.55f, seconds * 0.45f});
}

}  // namespace

Signal ShotSound() {
  Signal twang = Tone(Wave::Triangle, 0.26f, 440, 150);
  twang.Shape({0.002f, 0.04f, 0.5f, 0.2f}).LowPass(2600);
  Decay(twang, 0.09f);
  Signal snap = Burst(0.05f, 11, 900, 6000, 0.012f).Gain(0.6f);
  Signal thump = Ring(120, 0.12f, 0.03f, 0.7f);
  return Mix(Mix(twang, snap), thump);
}

Signal ThunkSound() {
  Signal knock = Tone(Wave::Sine, 0.16f, 230, 120);
  knock.Shape({0.001f, 0, 1, 0.02f});
  Decay(knock, 0.035f);
  Signal wood = Ring(610, 0.1f, 0.018f, 0.35f);
  Signal hit = Burst(0.03f, 23, 300, 2200, 0.006f).Gain(0.7f);
  return Mix(Mix(knock, wood), hit);
}

Signal ClinkSound() {
  // Inharmonic partials are what make a strike sound like metal.
  Signal ping = Ring(1760, 0.45f, 0.11f, 1.0f);
  ping = Mix(ping, Ring(1760 * 2.76f, 0.45f, 0.05f, 0.45f));
  ping = Mix(ping, Ring(1760 * 5.4f, 0.2f, 0.02f, 0.2f));
  return Mix(ping, Burst(0.01f, 5, 3000, 12000, 0.003f).Gain(0.4f));
}

Signal CoinSound() {
  Signal first = Note(987.8f, 0.09f, 0.5f);    // B5
  Signal second = Note(1318.5f, 0.32f, 0.5f);  // E6
  Decay(second, 0.12f);
  return Mix(first, second, 0.075f);
}

Signal BreakSound() {
  Signal crunch = Burst(0.5f, 41, 120, 2500, 0.12f);
  const float cracks[] = {0.0f, 0.045f, 0.11f, 0.19f};
  for (int i = 0; i < 4; ++i) {
    crunch = Mix(crunch, Burst(0.05f, 60 + i, 600, 5000, 0.01f).Gain(1.2f - 0.2f * i), cracks[i]);
  }
  Signal thud = Tone(Wave::Sine, 0.3f, 110, 45);
  thud.Shape({0.002f, 0, 1, 0.05f});
  Decay(thud, 0.08f);
  return Mix(crunch.Gain(0.7f), thud);
}

Signal ClickSound() {
  Signal tick = Tone(Wave::Sine, 0.045f, 1500, 900);
  tick.Shape({0.001f, 0, 1, 0.01f});
  Decay(tick, 0.012f);
  return Mix(tick, Burst(0.012f, 3, 2000, 8000, 0.002f).Gain(0.3f));
}

Signal BossSound() {
  Signal drums;
  for (float at : {0.0f, 0.18f, 0.36f}) {
    Signal kick = Tone(Wave::Sine, 0.25f, 95, 42);
    kick.Shape({0.002f, 0, 1, 0.04f});
    Decay(kick, 0.08f);
    drums = Mix(drums, Mix(kick, Burst(0.06f, 77, 100, 1500, 0.02f).Gain(0.5f)), at);
  }
  // Two brassy saws a fifth apart, softened, swelling in after the drums.
  Signal horn = Mix(Tone(Wave::Saw, 0.62f, 110, 104), Tone(Wave::Saw, 0.62f, 165, 156).Gain(0.7f));
  horn.LowPass(700).LowPass(1400).Shape({0.08f, 0.1f, 0.8f, 0.25f});
  return Mix(drums, horn.Gain(1.6f), 0.45f);
}

Signal WinSound(float pitch) {
  const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};  // C5 E5 G5 C6
  Signal jingle;
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    jingle = Mix(jingle, Note(notes[i] * pitch, last ? 0.42f : 0.13f, 0.35f), 0.1f * i);
  }
  return jingle;
}

Signal LoseSound() {
  const float notes[] = {392.0f, 329.6f, 261.6f};  // G4 E4 C4, each sagging a little
  Signal fall;
  for (int i = 0; i < 3; ++i) {
    const float seconds = i == 2 ? 0.5f : 0.2f;
    Signal note = Tone(Wave::Square, seconds, notes[i], notes[i] * (i == 2 ? 0.85f : 0.97f));
    note.LowPass(900).LowPass(1800).Shape({0.006f, 0.05f, 0.6f, seconds * 0.5f});
    fall = Mix(fall, note, 0.2f * i);
  }
  return fall;
}

Signal BossBeatenSound() {
  // A crash, and a snare roll that swells into the first chord.
  Signal roll = Burst(0.5f, 89, 2500, 12000, 0.14f).Gain(0.9f);
  for (int i = 0; i < 10; ++i) {
    const float at = 0.024f * static_cast<float>(i);
    roll = Mix(roll, Burst(0.04f, 90 + i, 400, 6000, 0.012f).Gain(0.7f + 0.06f * i), at);
  }
  // G major then a high C major, each a brassy chord over a kick.
  const float first[] = {392.0f, 493.9f, 587.3f};   // G4 B4 D5
  const float second[] = {523.3f, 659.3f, 784.0f};  // C5 E5 G5
  auto chord = [](const float(&notes)[3], float seconds) {
    Signal c;
    for (float hz : notes) {
      Signal brass =
          Mix(Tone(Wave::Saw, seconds, hz), Tone(Wave::Triangle, seconds, hz * 2).Gain(0.3f));
      brass.LowPass(2200).LowPass(3000);
      c = Mix(c, brass.Gain(0.5f));
    }
    return c.Shape({0.01f, 0.08f, 0.7f, seconds * 0.4f});
  };
  Signal kick = Tone(Wave::Sine, 0.25f, 110, 45);
  kick.Shape({0.002f, 0, 1, 0.05f});
  Decay(kick, 0.07f);
  Signal fanfare = Mix(chord(first, 0.2f), kick);
  fanfare = Mix(fanfare, Mix(chord(second, 0.62f), kick), 0.22f);
  return Mix(roll, fanfare, 0.2f);
}

Signal DotSound() {
  // A bubble: a sine whose pitch leaps up as it pops.
  Signal pop = Tone(Wave::Sine, 0.12f, 520, 1180);
  pop.Shape({0.002f, 0, 1, 0.03f});
  Decay(pop, 0.045f);
  return Mix(pop, Ring(1560, 0.1f, 0.03f, 0.25f), 0.015f);
}

Signal TallySound() {
  // Coins tumbling onto the pile: quick bright pings at uneven steps.
  const float at[] = {0, 0.035f, 0.08f, 0.11f, 0.16f};
  const float hz[] = {2093, 2637, 2349, 3136, 2794};
  Signal tally;
  for (int i = 0; i < 5; ++i) {
    Signal ping = Mix(Ring(hz[i], 0.16f, 0.04f, 1.0f), Ring(hz[i] * 2.4f, 0.1f, 0.015f, 0.3f));
    tally = Mix(tally, ping.Gain(1.0f - 0.12f * i), at[i]);
  }
  return tally;
}

Signal GiftSound() {
  // Up a major arpeggio in bells, the last one held, with a sparkle of noise.
  const float notes[] = {659.3f, 830.6f, 987.8f, 1318.5f, 1661.2f};  // E5 G#5 B5 E6 G#6
  Signal bells;
  for (int i = 0; i < 5; ++i) {
    const bool last = i == 4;
    Signal bell = Mix(Ring(notes[i], last ? 0.6f : 0.3f, last ? 0.22f : 0.09f, 1.0f),
                      Ring(notes[i] * 3.01f, 0.2f, 0.04f, 0.25f));
    bells = Mix(bells, bell, 0.07f * i);
  }
  Signal sparkle = Noise(0.5f, 97).HighPass(6000);
  sparkle.Shape({0.05f, 0.1f, 0.4f, 0.3f});
  return Mix(bells, sparkle.Gain(0.12f), 0.1f);
}

Signal PurchaseSound() {
  // The drawer's clunk, then two bells and the coins in the drawer.
  Signal clunk = Tone(Wave::Sine, 0.08f, 180, 90);
  clunk.Shape({0.001f, 0, 1, 0.02f});
  Decay(clunk, 0.025f);
  Signal bells = Mix(Ring(1568, 0.5f, 0.12f, 1.0f), Ring(1568 * 2.76f, 0.3f, 0.05f, 0.3f));
  bells =
      Mix(bells, Mix(Ring(2093, 0.55f, 0.14f, 1.0f), Ring(2093 * 2.76f, 0.3f, 0.05f, 0.3f)), 0.09f);
  Signal coins = Burst(0.2f, 131, 3000, 9000, 0.05f).Gain(0.3f);
  return Mix(Mix(clunk.Gain(0.8f), bells, 0.03f), coins, 0.05f);
}

Signal TickSound() {
  Signal tick = Ring(2400, 0.05f, 0.008f, 0.6f);
  Signal body = Ring(800, 0.06f, 0.012f, 1.0f);
  return Mix(Mix(body, tick), Burst(0.01f, 151, 1500, 6000, 0.002f).Gain(0.4f));
}

}  // namespace sound
