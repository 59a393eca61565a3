/*
 * Checks the sound synthesiser by measuring what it generates instead of comparing stored
 * waveforms. Peak gives the range, Rms the loudness and ZeroCrossings the pitch of a Signal's
 * samples. Signals are generated, shaped, filtered or joined, and may exceed full scale until
 * ToClip bounds them. Bad arguments are expected to give silence or the first signal unchanged,
 * with an error logged for mismatched rates and for non-positive frequencies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Synth.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine::Synth {
namespace {

using engine::testing::LogRecorder;

float Peak(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

// Root mean square, the measure of loudness used for filters and noise. The sum is kept in double
// so that tens of thousands of small squares do not lose precision, and an empty signal gives 0
// instead of dividing by zero.
float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

// Counts sign changes between neighbours within [from, to). Zero counts as non-negative, so a
// sample of exactly 0 between a negative and a positive one is counted once, not twice.
int ZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

TEST(SynthTest, TonesHaveTheRequestedLengthAndStayInRange) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
    for (float seconds : {0.05f, 0.3f, 1.0f}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(wave)) + " " + std::to_string(seconds));
      const Signal s = Tone(wave, seconds, 440, 880);
      // Rounded, not truncated, because a float such as 0.3f times the rate may fall beside the
      // whole number.
      EXPECT_EQ(s.samples.size(), static_cast<size_t>(std::lround(seconds * kSampleRate)));
      EXPECT_LE(Peak(s.samples), 1.0f);
      EXPECT_GT(Peak(s.samples), 0.9f) << "a full-scale wave";
    }
  }
}

TEST(SynthTest, ToneFollowsItsPitchSweep) {
  const Signal rising = Tone(Wave::Sine, 1, 200, 800);
  const size_t tenth = kSampleRate / 10;
  const int first = ZeroCrossings(rising.samples, 0, tenth);
  const int last =
      ZeroCrossings(rising.samples, rising.samples.size() - tenth, rising.samples.size());
  // Two crossings a cycle; an exponential glide makes 200 (4^0.1 - 1) / ln 4 = 21.4
  // cycles in the first tenth and 200 (4 - 4^0.9) / ln 4 = 74.7 in the last.
  EXPECT_NEAR(first, 2 * 21.4, 3);
  EXPECT_NEAR(last, 2 * 74.7, 3);
  const Signal steady = Tone(Wave::Square, 1, 100);
  // 100 cycles cross zero twice each; the tolerance of 2 allows for the signal's two ends.
  EXPECT_NEAR(ZeroCrossings(steady.samples, 0, steady.samples.size()), 200, 2);
}

TEST(SynthTest, EnvelopeRisesDecaysHoldsAndReleasesToSilence) {
  Signal s{kSampleRate, std::vector<float>(kSampleRate, 1.0f)};  // one second of full level
  // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s. The release is fitted to the end
  // of the signal, so in this one-second signal it starts at 0.8 s and has fallen halfway, to
  // 0.25, at 0.9 s.
  s.Shape({0.1f, 0.1f, 0.5f, 0.2f});
  auto at = [&](float t) { return s.samples[static_cast<size_t>(t * kSampleRate)]; };
  EXPECT_EQ(at(0), 0);
  EXPECT_NEAR(at(0.05f), 0.5f, 1e-3);
  EXPECT_NEAR(at(0.1f), 1.0f, 1e-3);
  // Halfway through the decay from 1 to 0.5.
  EXPECT_NEAR(at(0.15f), 0.75f, 1e-3);
  EXPECT_NEAR(at(0.5f), 0.5f, 1e-3);
  EXPECT_NEAR(at(0.9f), 0.25f, 1e-3);
  EXPECT_NEAR(s.samples.back(), 0, 1e-3) << "no click at the end";
}

TEST(SynthTest, MixAndConcatLineSignalsUpAndClipsAreBounded) {
  const Signal a = Tone(Wave::Square, 0.2f, 50);
  const Signal b = Tone(Wave::Square, 0.2f, 50);
  const Signal mixed = Mix(a, b, 0.1f);
  // b starts at 0.1 s and lasts 0.2 s, so the mix is extended to 0.3 s.
  EXPECT_EQ(mixed.samples.size(), static_cast<size_t>(0.3 * kSampleRate));
  EXPECT_FLOAT_EQ(mixed.samples[kSampleRate / 20], a.samples[kSampleRate / 20]) << "before b";
  EXPECT_FLOAT_EQ(mixed.samples[4410 + 10], a.samples[4410 + 10] + b.samples[10]);
  // Two square waves in step add up beyond full scale; mixing must not clamp, which is left to
  // ToClip.
  EXPECT_GT(Peak(mixed.samples), 1.5f);
  const AudioClip clip = mixed.ToClip("Loud");
  EXPECT_EQ(clip.name, "Loud");
  EXPECT_EQ(clip.samples.size(), mixed.samples.size());
  EXPECT_LE(Peak(clip.samples), 1.0f);

  const Signal joined = Concat(a, Silence(0.05f));
  EXPECT_EQ(joined.samples.size(), a.samples.size() + kSampleRate / 20);
  EXPECT_EQ(joined.samples.back(), 0);
  EXPECT_NEAR(joined.duration(), 0.25f, 1e-4);
}

TEST(SynthTest, SignalsOfDifferentRatesAreNotMixed) {
  LogRecorder log;
  const Signal a = Tone(Wave::Sine, 0.1f, 440);
  const Signal b = Tone(Wave::Sine, 0.2f, 440, 440, 22050);
  // When the rates differ the first signal comes back untouched and the second is dropped.
  EXPECT_EQ(Mix(a, b).samples, a.samples);
  EXPECT_EQ(Concat(a, b).samples, a.samples);
  EXPECT_TRUE(log.Contains(LogKind::Error, "sample rates differ"));
}

TEST(SynthTest, FiltersPassTheirBandAndDampTheOther) {
  struct Case {
    bool lowPass;
    float passHz, stopHz;
  } cases[] = {{true, 100, 8000}, {false, 8000, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lowPass ? "low pass" : "high pass");
    Signal pass = Tone(Wave::Sine, 0.5f, c.passHz);
    Signal stop = Tone(Wave::Sine, 0.5f, c.stopHz);
    for (Signal* s : {&pass, &stop}) {
      if (c.lowPass) {
        s->LowPass(800);
      } else {
        s->HighPass(800);
      }
    }
    // A full-scale sine has an RMS of about 0.707, so a passed tone may lose only a little and a
    // stopped one must lose most of it.
    EXPECT_GT(Rms(pass.samples), 0.6f);
    EXPECT_LT(Rms(stop.samples), 0.1f);
  }
}

TEST(SynthTest, NoiseIsBoundedAndRepeatsPerSeed) {
  const Signal a = Noise(0.2f, 7), again = Noise(0.2f, 7), other = Noise(0.2f, 8);
  EXPECT_EQ(a.samples.size(), static_cast<size_t>(0.2 * kSampleRate));
  EXPECT_EQ(a.samples, again.samples);
  EXPECT_NE(a.samples, other.samples);
  EXPECT_LE(Peak(a.samples), 1.0f);
  EXPECT_NEAR(Rms(a.samples), 1 / std::sqrt(3.0f), 0.02f) << "uniform white noise";
  Signal quiet = a;
  quiet.Normalize(0.5f);
  EXPECT_NEAR(Peak(quiet.samples), 0.5f, 1e-6);
}

TEST(SynthTest, BadArgumentsGiveSilenceNotNoise) {
  LogRecorder log;
  EXPECT_TRUE(Tone(Wave::Sine, -1, 440).samples.empty());
  EXPECT_TRUE(Noise(0).samples.empty());
  // A start frequency of 0 spoils the sweep even though its end is valid. The length is still
  // honoured, so anything timed against the sound keeps its timing.
  const Signal mute = Tone(Wave::Saw, 0.1f, 0, 440);
  EXPECT_EQ(mute.samples.size(), static_cast<size_t>(0.1 * kSampleRate));
  EXPECT_EQ(Peak(mute.samples), 0);
  EXPECT_TRUE(log.Contains(LogKind::Error, "frequencies must be positive"));
  Signal silent = Silence(0.1f);
  // A silent signal has no peak from which to derive a gain, so it has to stay as it is.
  silent.Normalize();
  EXPECT_EQ(Peak(silent.samples), 0);
}

}  // namespace
}  // namespace engine::Synth
