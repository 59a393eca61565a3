/*
 * Exercises AudioSource against a MutedAudio backend, which records each sound and tracks its
 * volume by voice without needing a sound device. The fixture installs that backend globally, puts
 * a source on a scene object, and moves time on by running scene frames. Tests act on the source
 * or the object, then read the backend's played() list and VolumeOf(). Voice numbers count up from
 * 1 in the order sounds were started.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MutedAudio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

using testing::LogRecorder;

std::shared_ptr<const AudioClip> MakeClip(const std::string& name, float seconds) {
  return std::make_shared<const AudioClip>(
      Synth::Tone(Synth::Wave::Sine, seconds, 440).ToClip(name));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the source already exists when the
  // backend is swapped. No sound may start before that point, or the recording would miss it.
  AudioSourceTest() {
    auto muted = std::make_unique<MutedAudio>();
    // The raw pointer has to be taken before the move, which leaves muted empty.
    audio = muted.get();
    Audio::SetBackend(std::move(muted));
  }
  // This body runs before the members are destroyed, so the scene and its source are torn down
  // with the default backend already back in place.
  ~AudioSourceTest() override { Audio::SetBackend(nullptr); }

  void Run(double seconds) {
    // Rounding keeps a quotient that lands just under a whole number from losing a frame:
    // Run(0.15) is 15 frames of 0.01 s.
    for (long i = std::lround(seconds / 0.01); i > 0; --i) scene.Frame(0.01);
  }

  MutedAudio* audio;  // owned by the audio access point for the test's length
  Scene scene;
  Ref<Object> crossbow = scene.CreateObject("Crossbow");
  AudioSource& source = crossbow->AddComponent<AudioSource>();
  std::shared_ptr<const AudioClip> shot = MakeClip("Shot", 0.2f);
};

TEST_F(AudioSourceTest, PlayRecordsTheSoundWhichEndsWithItsClip) {
  source.clip = shot;
  source.SetVolume(0.6f);
  source.Play();
  ASSERT_EQ(audio->played().size(), 1u);
  EXPECT_EQ(audio->played()[0].clip, "Shot");
  EXPECT_FLOAT_EQ(audio->played()[0].volume, 0.6f);
  EXPECT_FALSE(audio->played()[0].loop);
  EXPECT_TRUE(source.isPlaying());
  Run(0.15);
  EXPECT_TRUE(source.isPlaying());
  // Total time is now 0.25 s, past the 0.2 s clip.
  Run(0.1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndStopSilencesEverything) {
  source.clip = shot;
  source.loop = true;
  source.Play();
  Run(1);
  EXPECT_TRUE(source.isPlaying()) << "a loop outlasts its clip";
  source.Play();
  EXPECT_EQ(audio->played().size(), 2u);
  source.PlayOneShot(MakeClip("Coin", 0.5f));
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Voice 1 is the first loop, 2 its restart and 3 the one-shot; -1 means the voice no longer
  // sounds.
  for (VoiceId v = 1; v <= 3; ++v) EXPECT_EQ(audio->VolumeOf(v), -1) << "voice " << v;
}

TEST_F(AudioSourceTest, VolumeChangesReachPlayingSoundsAndOneShots) {
  source.clip = shot;
  source.loop = true;
  source.Play();
  source.PlayOneShot(MakeClip("Coin", 0.5f), 0.5f);
  ASSERT_EQ(audio->played().size(), 2u);
  EXPECT_FLOAT_EQ(audio->played()[1].volume, 0.5f);
  source.SetVolume(0.4f);
  EXPECT_FLOAT_EQ(audio->VolumeOf(1), 0.4f);
  // A one-shot keeps its own scale under the source's volume: 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(audio->VolumeOf(2), 0.2f);
  source.SetVolume(3);
  EXPECT_EQ(source.volume(), 1) << "clamped to 0..1";
  EXPECT_FLOAT_EQ(audio->VolumeOf(1), 1);
}

TEST_F(AudioSourceTest, DeactivationStopsAndAnInactiveSourceDoesNotPlay) {
  source.clip = shot;
  source.loop = true;
  source.Play();
  crossbow->SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  LogRecorder log;
  source.Play();
  source.PlayOneShot(shot);
  // The one entry is the loop started before deactivation; both later calls were refused.
  EXPECT_EQ(audio->played().size(), 1u);
  EXPECT_TRUE(log.Contains(LogKind::Warning, "while inactive"));
  crossbow->SetActive(true);
  source.clip = nullptr;
  source.Play();
  EXPECT_TRUE(log.Contains(LogKind::Warning, "no clip"));
  EXPECT_EQ(audio->played().size(), 1u);
}

TEST_F(AudioSourceTest, AnimationEventPlaysTheSourceByName) {
  source.clip = shot;
  auto& animator = crossbow->AddComponent<Animator>();
  animator.AddState(
      Clip("FireAnim", 0.3f).Position("", {{0, {0, -0.2f}}, {0.3f, {0, 0}}}).Event(0.05f, "Play"));
  animator.Play("FireAnim");
  // Playing the state does not fire its event; that takes frames reaching 0.05 s.
  EXPECT_TRUE(audio->played().empty());
  Run(0.1);
  ASSERT_EQ(audio->played().size(), 1u);
  EXPECT_EQ(audio->played()[0].clip, "Shot");
}

TEST(AudioAccessTest, DefaultsToMutedAndResetRestoresIt) {
  Audio::SetBackend(nullptr);
  EXPECT_EQ(Audio::backend().name(), "muted");
  // Voice 0 stands for no sound, which is what a null clip yields.
  EXPECT_EQ(Audio::backend().Play(nullptr, 1, false), 0u);
}

}  // namespace
}  // namespace engine
