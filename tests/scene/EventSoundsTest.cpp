// The sounds of the events around play: the gift taken, what the market
// sells, and the second chance's countdown ticking through its last seconds.
#include "scene/EventSounds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessGame.h"
#include "common/SingletonObj.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MutedAudio.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "progress/SecondChanceTimer.h"

namespace {

class EventSounds : public ::testing::Test {
 protected:
  EventSounds() {
    auto muted = std::make_unique<engine::MutedAudio>();
    audio = muted.get();
    engine::Audio::SetBackend(std::move(muted));
    world = std::make_unique<app::HeadlessGame>("en", 9, true);
    world->Run(1);
  }
  ~EventSounds() override {
    world.reset();
    engine::Audio::SetBackend(nullptr);
  }
  void Press(const std::string& name, double settle = 0.6) {
    ASSERT_EQ(world->Press(name), "") << name;
    world->Run(settle);
  }
  // The times the sound `name` played since the last call.
  int Heard(const std::string& name) {
    const auto& played = audio->played();
    const int count =
        static_cast<int>(std::count_if(played.begin() + static_cast<long>(seen_), played.end(),
                                       [&](const auto& p) { return p.clip == name; }));
    seen_ = played.size();
    return count;
  }
  GameController& game() { return *SingletonObj<GameController>::Instance(); }

  engine::MutedAudio* audio = nullptr;  // owned by the audio access point
  std::unique_ptr<app::HeadlessGame> world;
  size_t seen_ = 0;
};

TEST_F(EventSounds, TheGiftAndWhatTheMarketSellsSoundAsTheyAreTaken) {
  Press("GiftButton");
  EXPECT_EQ(Heard("gift"), 1);
  Press("ShopButton", 1);
  Press("ArrowsTabButton");
  struct Step {
    const char* press;
    int purchases;
  };
  // The gift's coins do not pay for the dearer arrow; then they do; a granted one is taken.
  SingletonObj<PlayerStats>::Instance()->TakeAwayCoins(1000);
  const Step steps[] = {{"ArrowsRightButton", 0},
                        {"ArrowItem1", 0},
                        {"GetForCoinsArrowButton", 0},
                        {"BannerCloseButton", 0}};
  for (const Step& step : steps) {
    Press(step.press);
    EXPECT_EQ(Heard("purchase"), step.purchases) << step.press;
  }
  SingletonObj<PlayerStats>::Instance()->AddCoin(80);
  Press("GetForCoinsArrowButton");
  EXPECT_EQ(Heard("purchase"), 1) << "paid for";
  for (int i = 0; i < 6; ++i) Press("ArrowsRightButton", 0.4);
  Press("ArrowItem7");
  Press("GetForCoinsArrowButton");
  EXPECT_EQ(Heard("purchase"), 1) << "granted";
}

TEST_F(EventSounds, TheSecondChanceTicksThroughItsLastFiveSecondsAndNotWhilePaused) {
  Press("PlayButton", 1);
  game().GameOver();
  world->Run(2);  // the popup opens 1.5 s after the loss
  auto timer = world->scene().FindObjectOfType<SecondChanceTimer>();
  ASSERT_TRUE(timer && timer->work);
  Heard("tick");
  while (timer->SecondsLeft() > 5.6f) world->session().RunFrame();
  EXPECT_EQ(Heard("tick"), 0) << "silent until its last seconds";
  world->Run(1.5);
  EXPECT_EQ(Heard("tick"), 2) << "5, 4";
  timer->PauseTimer();
  world->Run(3);
  EXPECT_EQ(Heard("tick"), 0) << "paused";
  timer->UnPauseTimer();
  world->Run(5);
  EXPECT_EQ(Heard("tick"), 3) << "3, 2, 1, and none at the end";
}

}  // namespace
