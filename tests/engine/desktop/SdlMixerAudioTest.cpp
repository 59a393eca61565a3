/*
 * Opens the SDL audio device under a driver named in the environment, follows voices from start to
 * stop, and checks the muted fallback when the driver does not exist. The variable has to be set
 * before the device is opened, since SDL reads it then. Clips are synthesised, so no sound files
 * are needed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/desktop/SdlMixerAudio.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

using testing::LogRecorder;
using testing::ScopedEnv;

std::shared_ptr<const AudioClip> MakeClip(const std::string& name, float seconds) {
  return std::make_shared<const AudioClip>(
      Synth::Tone(Synth::Wave::Triangle, seconds, 330).ToClip(name));
}

TEST(SdlMixerAudioTest, DummyDriverOpensAndPlays) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  LogRecorder log;
  auto device = OpenSdlMixerAudio();
  ASSERT_EQ(device->name(), "sdl_mixer") << "the dummy driver is always there";
  EXPECT_TRUE(log.Contains(LogKind::Log, "audio: 44100 Hz"));

  // Two seconds are long enough that the later silence comes from Stop and not from the clip's
  // end.
  const auto longClip = MakeClip("Horn", 2);
  const VoiceId horn = device->Play(longClip, 0.5f, false);
  ASSERT_NE(horn, 0u);
  EXPECT_TRUE(device->IsPlaying(horn));
  device->SetVolume(horn, 0.2f);
  device->Stop(horn);
  EXPECT_FALSE(device->IsPlaying(horn));

  // The stopped voice's channel is free again; the next sound takes it, and the
  // old voice still answers "not playing".
  const VoiceId looped = device->Play(MakeClip("Hum", 0.05f), 1, true);
  ASSERT_NE(looped, 0u);
  EXPECT_NE(looped, horn);
  EXPECT_FALSE(device->IsPlaying(horn));
  // Three times the length of the 0.05 s clip.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_TRUE(device->IsPlaying(looped)) << "a loop outlasts its clip";
  device->StopAll();
  EXPECT_FALSE(device->IsPlaying(looped));
  // Without a clip the answer is 0, the id that means no voice.
  EXPECT_EQ(device->Play(nullptr, 1, false), 0u);
}

TEST(SdlMixerAudioTest, MissingDriverLogsOnceAndRunsMuted) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  LogRecorder log;
  auto device = OpenSdlMixerAudio();
  EXPECT_EQ(device->name(), "muted");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].kind, LogKind::Warning);
  // rfind from position 0 can match only at the start, so this tests a prefix; the reason in
  // brackets is left open.
  EXPECT_EQ(log.lines[0].text.rfind("audio: no sound device (", 0), 0u) << log.lines[0].text;
  EXPECT_NE(log.lines[0].text.find("); running muted"), std::string::npos);
  EXPECT_NE(device->Play(MakeClip("Click", 0.05f), 1, false), 0u) << "muted still takes sounds";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing is left open";
}

}  // namespace
}  // namespace engine
