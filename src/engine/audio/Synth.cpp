/*
 * Builds sounds as float samples. Tone, Noise and Silence create a buffer whose length comes from
 * SampleCount. The Signal methods then rewrite that buffer in place and return the signal itself,
 * so calls chain and run in the order written. Mix and Concat join two signals of one sample rate
 * into a new one. Values may leave the range -1 to 1 on the way, because ToClip limits them at the
 * end.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/platform/Log.h"

namespace engine::Synth {
namespace {

// Written as a negated comparison so that a NaN length gives 0 samples, as zero and negative
// lengths do. 0.18 s at 44100 Hz gives 7938.
size_t SampleCount(float seconds, int sampleRate) {
  if (!(seconds > 0) || sampleRate <= 0) return 0;
  return static_cast<size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

// Expects a phase in [0, 1), one full cycle. The triangle starts at its top: 1 at phase 0, -1 at
// 0.5.
float WaveAt(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2 * kPi * phase));
    case Wave::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle:
      return static_cast<float>(4 * std::abs(phase - 0.5) - 1);
    case Wave::Saw:
      return static_cast<float>(2 * phase - 1);
  }
  return 0;
}

// The share of the gap to the input that a filter closes per sample: about 0.30 for 3000 Hz at
// 44100 Hz. The floor of 1 Hz keeps a zero cutoff from dividing by zero.
float OnePoleAlpha(float cutoffHz, int sampleRate) {
  const float dt = 1.0f / sampleRate;
  const float rc = 1.0f / (2 * kPi * std::max(cutoffHz, 1.0f));
  return dt / (rc + dt);
}

bool SameRate(const Signal& a, const Signal& b, const char* what) {
  if (a.sampleRate == b.sampleRate) return true;
  Log::Error(std::string("Synth::") + what + ": sample rates differ (" +
             std::to_string(a.sampleRate) + " and " + std::to_string(b.sampleRate) +
             "); the second signal is left out");
  return false;
}

}  // namespace

Signal Tone(Wave wave, float seconds, float startHz, float endHz, int sampleRate) {
  Signal s{sampleRate, std::vector<float>(SampleCount(seconds, sampleRate))};
  if (!(startHz > 0 && endHz > 0)) {
    Log::Error("Synth::Tone: frequencies must be positive; the tone is silent");
    return s;
  }
  const size_t n = s.samples.size();
  const double ratio = static_cast<double>(endHz) / startHz;
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    s.samples[i] = WaveAt(wave, phase);
    // Equal steps in i multiply the pitch equally: from 660 to 220 Hz the middle sample is at
    // about 381 Hz, not 440. A single sample would give 0 / 0, hence the test on n.
    const double hz = startHz * std::pow(ratio, n > 1 ? static_cast<double>(i) / (n - 1) : 0.0);
    // Summing the phase keeps the wave continuous while the pitch changes; dropping whole cycles
    // keeps it in the range WaveAt expects.
    phase += hz / sampleRate;
    phase -= std::floor(phase);
  }
  return s;
}

Signal Noise(float seconds, uint32_t seed, int sampleRate) {
  Signal s{sampleRate, std::vector<float>(SampleCount(seconds, sampleRate))};
  // The xorshift steps below would keep a zero state at zero, so seed 0 sounds the same as seed 1.
  uint32_t state = seed ? seed : 1;
  for (float& v : s.samples) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    v = static_cast<float>(state / 4294967295.0 * 2 - 1);
  }
  return s;
}

Signal Silence(float seconds, int sampleRate) {
  return {sampleRate, std::vector<float>(SampleCount(seconds, sampleRate))};
}

Signal& Signal::Shape(const Envelope& e) {
  const float attack = std::max(0.0f, e.attack), decay = std::max(0.0f, e.decay);
  const float release = std::max(0.0f, e.release), sustain = Clamp01(e.sustain);
  const float length = duration();
  for (size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / sampleRate;
    float level = sustain;
    // A zero attack or decay never enters its branch, so neither division can be by zero.
    if (t < attack) {
      level = t / attack;
    } else if (t < attack + decay) {
      level = Lerp(1.0f, sustain, (t - attack) / decay);
    }
    // The release multiplies whatever level the attack or decay has reached, so short sounds fade
    // out too. With sustain 0.3 and a 0.1 s release, a 0.18 s sound at 0.13 s has level 0.3 * 0.5
    // = 0.15.
    if (release > 0 && t > length - release) level *= Clamp01((length - t) / release);
    samples[i] *= level;
  }
  return *this;
}

Signal& Signal::Gain(float factor) {
  for (float& v : samples) v *= factor;
  return *this;
}

Signal& Signal::LowPass(float cutoffHz) {
  const float alpha = OnePoleAlpha(cutoffHz, sampleRate);
  float y = 0;
  for (float& v : samples) v = y += alpha * (v - y);
  return *this;
}

Signal& Signal::HighPass(float cutoffHz) {
  const float alpha = OnePoleAlpha(cutoffHz, sampleRate);
  float low = 0;
  for (float& v : samples) {
    // Tracks the low part as LowPass does, then subtracts it, leaving the fast changes.
    low += alpha * (v - low);
    v -= low;
  }
  return *this;
}

Signal& Signal::Normalize(float peak) {
  float loudest = 0;
  for (float v : samples) loudest = std::max(loudest, std::abs(v));
  if (loudest > 0) Gain(peak / loudest);
  return *this;
}

AudioClip Signal::ToClip(std::string name) const {
  AudioClip clip{std::move(name), sampleRate, samples};
  // NaN is replaced first because clamp would let it through.
  for (float& v : clip.samples) v = std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
  return clip;
}

Signal Mix(const Signal& a, const Signal& b, float offsetSeconds) {
  Signal out = a;
  if (!SameRate(a, b, "Mix")) return out;
  const size_t offset = SampleCount(offsetSeconds, a.sampleRate);
  // `b` may end inside `a`, hence the max. 7938 samples mixed with 2646 at offset 6615 give 9261.
  out.samples.resize(std::max(a.samples.size(), offset + b.samples.size()), 0.0f);
  for (size_t i = 0; i < b.samples.size(); ++i) out.samples[offset + i] += b.samples[i];
  return out;
}

Signal Concat(const Signal& a, const Signal& b) {
  Signal out = a;
  if (!SameRate(a, b, "Concat")) return out;
  out.samples.insert(out.samples.end(), b.samples.begin(), b.samples.end());
  return out;
}

}  // namespace engine::Synth
