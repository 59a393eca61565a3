/*
 * Checks the record a muted audio device keeps of what was played, and the samples it mixes from
 * that record. The fixture's clock reads `now`, so a test moves time by hand, calls Play or Stop,
 * and then asks for the mix; no real time passes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/MutedAudio.h"

namespace engine {
namespace {

// A clip of `count` samples, all at `level`, at 100 samples a second.
std::shared_ptr<const AudioClip> Flat(const char* name, size_t count, float level) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 100;
  clip->samples.assign(count, level);
  return clip;
}

class MutedAudioMix : public ::testing::Test {
 protected:
  double now = 0;
  MutedAudio audio{[this] { return now; }};
};

TEST_F(MutedAudioMix, SoundsThatOverlapAddUpAtTheirVolumes) {
  audio.Play(Flat("a", 10, 0.5f), 1, false);
  now = 0.05;
  audio.Play(Flat("b", 10, 0.4f), 0.5f, false);
  const auto mix = audio.Mixdown(100);
  // At 100 samples a second the second sound starts at sample 5 and ends at 15. Sample 7 has both,
  // 0.5 + 0.4 x 0.5 = 0.7, and sample 12 has the second alone.
  ASSERT_EQ(mix.size(), 15u) << "from the first start to the last end";
  EXPECT_FLOAT_EQ(mix[0], 0.5f);
  EXPECT_FLOAT_EQ(mix[7], 0.7f) << "both, the second at half volume";
  EXPECT_FLOAT_EQ(mix[12], 0.2f);
}

TEST_F(MutedAudioMix, AStoppedSoundIsHeardOnlyUntilItsStop) {
  const VoiceId voice = audio.Play(Flat("long", 100, 0.3f), 1, false);
  now = 0.2;
  audio.Stop(voice);
  now = 0.5;
  audio.Play(Flat("late", 10, 0.1f), 1, false);
  const auto mix = audio.Mixdown(100);
  ASSERT_EQ(mix.size(), 60u);
  // The stop at 0.2 s falls on sample 20, which is already silent.
  EXPECT_FLOAT_EQ(mix[19], 0.3f);
  EXPECT_FLOAT_EQ(mix[20], 0.0f);
  EXPECT_FLOAT_EQ(mix[55], 0.1f);
}

// A long headless play starts a few thousand sounds an hour: the record
// keeps the latest, and its memory stays flat.
TEST_F(MutedAudioMix, TheRecordKeepsTheLatestSoundsOnly) {
  const auto clip = Flat("tick", 1, 0.1f);
  for (size_t i = 0; i < 5 * MutedAudio::kRecordedSounds; ++i) {
    now = static_cast<double>(i);
    audio.Play(clip, 1, false);
  }
  const auto& played = audio.played();
  EXPECT_GE(played.size(), MutedAudio::kRecordedSounds);
  EXPECT_LE(played.size(), 2 * MutedAudio::kRecordedSounds);
  EXPECT_DOUBLE_EQ(played.back().at, now);
  // The plays are one second apart, so this holds only if none is missing between the oldest kept
  // and the newest.
  EXPECT_DOUBLE_EQ(played.front().at, now - static_cast<double>(played.size() - 1));
}

TEST_F(MutedAudioMix, NothingPlayedMixesToSilence) {
  EXPECT_TRUE(audio.Mixdown().empty());
}

}  // namespace
}  // namespace engine
