/*
 * Checks that the stored sound setting, the settings switch with its label, the source volume and
 * the playing of named sounds agree with one another. Make() wires them in one scene, and the
 * tests read the result at once, without running a frame. Preferences are kept in memory and a
 * muted backend records what was played, so a test can store a setting before Make() and count
 * sounds afterwards.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MutedAudio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIText.h"
#include "ui/SoundController.h"
#include "ui/SwitchControll.h"

namespace {

class SoundControllerTest : public ::testing::Test {
 protected:
  SoundControllerTest() {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Audio::SetBackend(std::make_unique<engine::MutedAudio>());
  }
  // The backend is global, so it is taken out again before the next test installs its own.
  ~SoundControllerTest() override { engine::Audio::SetBackend(nullptr); }

  // The cast holds because the constructor installed a MutedAudio.
  engine::MutedAudio& audio() { return static_cast<engine::MutedAudio&>(engine::Audio::backend()); }

  // Builds the settings switch, its label and a sound manager with one coin sound.
  SoundController& Make() {
    engine::Scene::BuildScope scope(scene);
    auto canvas = engine::CreateCanvas(scene, "Canvas").object().ref();
    auto& slider = engine::CreateSlider(canvas, "SoundSwitch", {}, {}, {});
    slider.wholeNumbers = true;
    auto& label = engine::CreateText(canvas, "SoundLabel", "");
    auto holder = scene.CreateObject("Sound");
    auto& source = holder->AddComponent<engine::AudioSource>();
    source.clip = std::make_shared<engine::AudioClip>(
        engine::Synth::Tone(engine::Synth::Wave::Sine, 0.1f, 880).ToClip("coin"));
    auto& control = holder->AddComponent<SwitchControll>();
    control.Label = label.ref<engine::UIText>();
    // The switch value picks the text: 0 gives the first entry and 1 the second.
    control.LabelVariants = {"Sound: off", "Sound: on"};
    auto& sound = holder->AddComponent<SoundController>();
    sound.switchSound = slider.ref<engine::Slider>();
    sound.controll = control.ref<SwitchControll>();
    sound.sources = {source.ref<engine::AudioSource>()};
    // The same sound is listed twice on purpose, so one playSound() call must produce two recorded
    // plays.
    sound.soundElements = {{Sounds::oneCoin, source.ref<engine::AudioSource>()},
                           {Sounds::oneCoin, source.ref<engine::AudioSource>()}};
    return sound;
  }

  engine::Scene scene;
};

TEST_F(SoundControllerTest, TheFirstStartTurnsSoundOnAndStoresIt) {
  auto& sound = Make();
  // The default of -1 tells a setting that was not stored from a stored 0.
  EXPECT_EQ(engine::Platform::prefs().GetInt("PlayerPrefs_SoundsEnable", -1), 1);
  EXPECT_TRUE(sound.EnableSound);
  EXPECT_EQ(sound.switchSound->value(), 1);
  EXPECT_EQ(sound.controll->Label->text, "Sound: on");
  EXPECT_EQ(sound.sources[0]->volume(), 1);
  sound.playSound(Sounds::oneCoin);
  EXPECT_EQ(audio().played().size(), 2u) << "every element of that name plays";
}

TEST_F(SoundControllerTest, TheSwitchMutesStoresAndSilencesNamedSounds) {
  auto& sound = Make();
  sound.controll->OnClickSwitch(*sound.switchSound);
  EXPECT_EQ(sound.switchSound->value(), 0);
  EXPECT_EQ(sound.controll->Label->text, "Sound: off");
  EXPECT_FALSE(sound.EnableSound);
  EXPECT_EQ(sound.sources[0]->volume(), 0);
  EXPECT_EQ(engine::Platform::prefs().GetInt("PlayerPrefs_SoundsEnable", -1), 0);
  sound.playSound(Sounds::oneCoin);
  EXPECT_TRUE(audio().played().empty());
}

TEST_F(SoundControllerTest, AStoredOffMutesBeforeTheFirstFrame) {
  // The setting has to be stored before Make() creates the controller, or it would count as a
  // first start and turn sound on.
  engine::Platform::prefs().SetInt("PlayerPrefs_SoundsEnable", 0);
  auto& sound = Make();
  EXPECT_FALSE(sound.EnableSound);
  EXPECT_EQ(sound.sources[0]->volume(), 0);
  EXPECT_EQ(sound.controll->Label->text, "Sound: off");
}

}  // namespace
