#pragma once
// Building blocks for sounds made in code. A Signal is a mono buffer being
// shaped; ToClip() turns it into a clip, clamped to [-1, 1].
//
//   using namespace engine::Synth;
//   auto twang = Tone(Wave::Triangle, 0.18f, 660, 220).Shape({0.002f, 0.05f, 0.3f, 0.1f});
//   auto hiss = Noise(0.06f, 7).LowPass(3000).Gain(0.4f);
//   auto shot = Mix(twang, hiss).ToClip("Shot");
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::Synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds; sustain is the level held between.
// The release ends the sound: it takes the last `release` seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.05f;
};

struct Signal {
  int sampleRate = kSampleRate;
  std::vector<float> samples;

  float duration() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
  }

  Signal& Shape(const Envelope& envelope);
  Signal& Gain(float factor);
  // One-pole filters: softens (LowPass) or thins (HighPass) the sound.
  Signal& LowPass(float cutoffHz);
  Signal& HighPass(float cutoffHz);
  // Scales so that the loudest sample reaches `peak` (silence stays silent).
  Signal& Normalize(float peak = 1);
  AudioClip ToClip(std::string name) const;
};

// A tone whose pitch glides exponentially from startHz to endHz.
Signal Tone(Wave wave, float seconds, float startHz, float endHz, int sampleRate = kSampleRate);
inline Signal Tone(Wave wave, float seconds, float hz) {
  return Tone(wave, seconds, hz, hz);
}
// White noise from its own seeded generator: the same seed, the same sound.
Signal Noise(float seconds, uint32_t seed = 1, int sampleRate = kSampleRate);
Signal Silence(float seconds, int sampleRate = kSampleRate);

// Adds `b` to `a`, starting `offsetSeconds` into `a`; the result is as long as both need.
Signal Mix(const Signal& a, const Signal& b, float offsetSeconds = 0);
// `a` then `b`.
Signal Concat(const Signal& a, const Signal& b);

}  // namespace engine::Synth
