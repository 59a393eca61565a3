// The game's sounds as the scene plays them: a won level breaks its target
// at once and cheers a moment later, in one key or another; a beaten boss
// sounds its own fanfare.
#include "scene/SoundBank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/MutedAudio.h"
#include "engine/platform/Platform.h"
#include "ui/SoundController.h"

namespace {

// Puts a real SoundBank and SoundController into a scene whose audio backend is a MutedAudio, so
// that the tests can read which clips were played and when.
class SoundBankWorld : public ::testing::Test {
 protected:
  SoundBankWorld() {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    // The raw pointer is taken before the move, since the tests still need the backend to read its
    // record. It must not be used once another backend is set.
    auto muted = std::make_unique<engine::MutedAudio>();
    audio = muted.get();
    engine::Audio::SetBackend(std::move(muted));
    engine::Scene::BuildScope scope(scene);
    sound = &scene.CreateObject("Services")->AddComponent<SoundController>();
    bank = &scene::BuildSoundBank(scene, *sound);
  }
  ~SoundBankWorld() override { engine::Audio::SetBackend(nullptr); }

  void Run(double seconds) {
    // Rounding keeps a quotient that falls a hair under a whole number from losing a frame.
    for (long i = std::lround(seconds / 0.01); i > 0; --i) scene.Frame(0.01);
  }
  // Reading also clears the record, so each call gives just the clips played since the one before.
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& p : audio->played()) names.push_back(p.clip);
    audio->ClearPlayed();
    return names;
  }

  engine::MutedAudio* audio;  // owned by the audio access point
  engine::Scene scene{7};
  SoundController* sound = nullptr;
  scene::SoundBank* bank = nullptr;
};

TEST_F(SoundBankWorld, AWonLevelBreaksAtOnceAndCheersInADrawnKeyAMomentLater) {
  Run(0.01);
  std::set<std::string> keys;
  for (int level = 0; level < 30; ++level) {
    bank->Break();
    EXPECT_EQ(Played(), std::vector<std::string>{"break"});
    // Stops 0.05 s short of the delay and then runs 0.1 s, so the jingle has to start within 0.05
    // s of kWinDelay.
    Run(scene::SoundBank::kWinDelay - 0.05);
    EXPECT_TRUE(Played().empty()) << "the jingle waits for the crunch";
    Run(0.1);
    const auto jingle = Played();
    ASSERT_EQ(jingle.size(), 1u);
    keys.insert(jingle[0]);
  }
  EXPECT_EQ(keys, (std::set<std::string>{"win", "win-d", "win-f"}));
}

TEST_F(SoundBankWorld, ABeatenBossBreaksAtOnceAndSoundsItsFanfareNotAJingle) {
  Run(0.01);
  bank->BossBeaten();
  EXPECT_EQ(Played(), std::vector<std::string>{"break"});
  Run(scene::SoundBank::kWinDelay - 0.05);
  EXPECT_TRUE(Played().empty());
  Run(0.1);
  // Comparing the whole list also rules out a jingle played beside the fanfare.
  EXPECT_EQ(Played(), std::vector<std::string>{"boss-beaten"});
}

TEST_F(SoundBankWorld, WithTheSoundOffAWonLevelDoesNotCheer) {
  Run(0.01);
  sound->SwitchSound(0);
  bank->Break();
  Run(1);
  // Searching back from position 0 can match only at the start, so "win", "win-d" and "win-f" are
  // all caught while other clips may play.
  for (const auto& name : Played()) EXPECT_NE(name.rfind("win", 0), 0u) << name;
}

}  // namespace
