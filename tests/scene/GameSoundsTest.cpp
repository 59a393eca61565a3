/*
 * Checks the set of sound effects as data, without playing them: the clip names must match a fixed
 * list, and each clip's samples are measured for length, loudness, a prompt start and a faded end.
 * A new sound has to be added to the expected names.
 */
#include "scene/sound/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Largest absolute sample in [from, to), with the end cut to the clip's length; an empty range
// gives 0.
float PeakOf(const engine::AudioClip& clip, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  to = std::min(to, clip.samples.size());
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(clip.samples[i]));
  return peak;
}

TEST(GameSounds, EveryEventHasItsOwnShortNormalizedClip) {
  const sound::GameSounds sounds = sound::GameSounds::Make();
  const std::set<std::string> expected = {
      "shot",  "thunk", "clink",       "coin", "break", "click", "boss",     "win", "lose",
      "win-d", "win-f", "boss-beaten", "dot",  "tally", "gift",  "purchase", "tick"};
  std::vector<sound::ClipPtr> clips(sounds.wins.begin(), sounds.wins.end());
  for (const sound::ClipPtr& clip : sounds.All()) clips.push_back(clip);
  std::set<std::string> names;
  for (const sound::ClipPtr& clip : clips) {
    ASSERT_TRUE(clip);
    SCOPED_TRACE(clip->name);
    names.insert(clip->name);
    EXPECT_GT(clip->duration(), 0.03f);
    EXPECT_LT(clip->duration(), 1.2f);
    const float peak = PeakOf(*clip);
    EXPECT_GE(peak, 0.2f) << "heard";
    EXPECT_LE(peak, sound::kMixCeiling) << "leaves room for the others";
    // Sounds answer the event at once and fade out rather than cut off.
    const size_t ms = clip->sampleRate / 1000;
    // At 44100 Hz, ms is 44, so this looks at the first 1100 samples and the next line at the last
    // 132.
    EXPECT_GT(PeakOf(*clip, 0, 25 * ms), 0.1f) << "starts late";
    EXPECT_LT(PeakOf(*clip, clip->samples.size() - 3 * ms), 0.1f * peak) << "ends with a click";
    // Needed besides the peak checks, because std::max passes over a NaN sample.
    for (float v : clip->samples) ASSERT_TRUE(std::isfinite(v));
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(sounds.Find("coin"), sounds.coin);
  EXPECT_EQ(sounds.Find("break"), sounds.breakApart);
}

TEST(GameSounds, UnknownNameGivesNoClip) {
  EXPECT_EQ(sound::GameSounds::Shared().Find("explosion"), nullptr);
}

}  // namespace
