// What a player hears: a recorded run of the game, with every sound in it,
// mixed down as a sound device would mix it, and the click of every button,
// those made late too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/HeadlessGame.h"
#include "common/SingletonObj.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MutedAudio.h"
#include "engine/ui/UIDriver.h"
#include "game/GameController.h"
#include "scene/sound/GameSounds.h"

namespace app {
namespace {

class GameMix : public ::testing::Test {
 protected:
  void SetUp() override {
    auto muted = std::make_unique<engine::MutedAudio>();
    audio = muted.get();
    engine::Audio::SetBackend(std::move(muted));
    world = std::make_unique<HeadlessGame>("en", 11, true);
    Run(1);
  }
  void TearDown() override {
    world.reset();
    engine::Audio::SetBackend(nullptr);
  }

  engine::Scene& scene() { return world->scene(); }
  GameController& game() { return *SingletonObj<GameController>::Instance(); }
  void Run(double seconds) { world->Run(seconds); }
  engine::FrameRunner Runner() { return world->Runner(); }
  void Press(const std::string& name) {
    ASSERT_EQ(world->Press(name), "") << name;
    Run(0.6);
  }
  size_t Clicks() const {
    return std::count_if(audio->played().begin(), audio->played().end(),
                         [](const auto& p) { return p.clip == "click"; });
  }

  engine::MutedAudio* audio = nullptr;  // owned by the audio access point
  std::unique_ptr<HeadlessGame> world;
};

// Every sound of the game comes in it: the gift taken, a whole stage and its
// boss, a lost level whose second chance runs out, and an arrow taken in
// the market.
TEST_F(GameMix, ARunWithEverySoundStaysBelowFullScale) {
  Press("GiftButton");
  Press("PlayButton");
  world->session().SetAutoplay(true);
  // The first stage, its boss and the next stage's first level.
  for (int second = 0; second < 240 && game().curStageIndex < 1; ++second) Run(1);
  ASSERT_EQ(game().curStageIndex, 1) << "the built-in player beats the first boss";
  Run(8);
  // Taps as fast as the frames come, until an arrow strikes an arrow.
  world->session().SetAutoplay(false);
  const int losses = game().CountLose;
  for (int frame = 0; frame < 3000 && game().CountLose == losses; frame += 3) {
    scene().input().pointerPressed = true;
    Run(0.03);
  }
  ASSERT_GT(game().CountLose, losses) << "no loss";
  Run(2 + 16);  // the second chance opens and runs out
  // A granted arrow taken in the market.
  Press("LostMenuButton");
  // Past the interstitial that going back to the menu may show.
  for (int wait = 0; wait < 100 && scene().Find("AdInterstitialCanvas"); ++wait) {
    if (engine::FindButton(scene(), "AdCloseButton")) {
      Press("AdCloseButton");
    } else {
      Run(0.1);
    }
  }
  Press("ShopButton");
  Press("ArrowsTabButton");
  for (int i = 0; i < 7; ++i) Press("ArrowsRightButton");
  Press("ArrowItem7");
  Press("GetForCoinsArrowButton");

  std::set<std::string> heard;
  for (const auto& p : audio->played()) heard.insert(p.clip);
  const auto& sounds = sound::GameSounds::Shared();
  for (const sound::ClipPtr& clip : sounds.All()) {
    if (clip == sounds.win) continue;  // the jingle comes in one key or another
    EXPECT_TRUE(heard.count(clip->name)) << "the run has no " << clip->name;
  }
  EXPECT_TRUE(std::any_of(sounds.wins.begin(), sounds.wins.end(), [&](const sound::ClipPtr& w) {
    return heard.count(w->name) > 0;
  })) << "no jingle";
  const std::vector<float> mix = audio->Mixdown();
  float peak = 0;
  size_t clipped = 0;
  for (float v : mix) {
    peak = std::max(peak, std::abs(v));
    clipped += std::abs(v) >= 1.0f;
  }
  RecordProperty("mix_peak", std::to_string(peak));
  EXPECT_LE(peak, sound::kMixCeiling)
      << clipped << " of " << mix.size() << " samples at full scale";
}

TEST_F(GameMix, EveryButtonClicksThoseMadeLaterToo) {
  struct Step {
    const char* press;
    double settle;
  };
  // The leaderboard and the advertisement are made when they open; the
  // language list when the dropdown opens.
  const Step steps[] = {{"LeaderboardButton", 1.5},
                        {"LeaderboardCloseButton", 0.6},
                        {"CoinsForAdButton", 1.5},
                        {"AdCloseButton", 1},
                        {"SettingsButton", 1.2}};
  for (const Step& step : steps) {
    const size_t before = Clicks();
    ASSERT_EQ(engine::PressButton(scene(), step.press, Runner()), "") << step.press;
    Run(step.settle);
    EXPECT_EQ(Clicks(), before + 1) << step.press;
  }
  const size_t before = Clicks();
  ASSERT_EQ(engine::SelectOption(scene(), "LanguageDropdown", 2, Runner()), "");
  EXPECT_EQ(Clicks(), before + 2) << "opening the list and choosing an option";
}

}  // namespace
}  // namespace app
