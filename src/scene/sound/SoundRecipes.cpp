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

}  // namespace sound
