// What happens between a won level and the next, and after a beaten boss:
// the coins the level won fly in before the counter counts them, the won
// dot fills and the next one lights, the next target comes in during the
// last second and the level starts with it in place; the boss-defeated
// popup tells what the stage won and what comes next.
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessGame.h"
#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "progress/PlayerStats.h"
#include "scene/NextTargetPreview.h"
#include "scene/StageLooks.h"
#include "scene/ui/CoinFlight.h"
#include "scene/ui/WinCheer.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"
#include "ui/dotController.h"

namespace app {
namespace {

class LevelWonMoment : public ::testing::Test {
 protected:
  LevelWonMoment() {
    world.Run(1.5);
    EXPECT_EQ(world.Press("PlayButton"), "");
  }
  GameController& game() { return *SingletonObj<GameController>::Instance(); }
  PlayerStats& stats() { return *SingletonObj<PlayerStats>::Instance(); }
  bool Won() {
    auto level = game().level;
    return level && level->PushedBullets >= level->BulletAmount;
  }
  // The built-in player plays until the level is won.
  void PlayToAWin() {
    world.session().SetAutoplay(true);
    for (int frame = 0; frame < 6000 && !Won(); ++frame) world.session().RunFrame();
    world.session().SetAutoplay(false);
    ASSERT_TRUE(Won());
  }
  int Counter() {
    auto text = world.scene().Find("CoinAmount");
    return text ? std::stoi(text->GetComponent<engine::UIText>()->text) : -1;
  }
  // Seconds of play (frames of the game's clock, the hit-stop's aside).
  void Play(double seconds) {
    const double until = world.scene().time().time + seconds;
    while (world.scene().time().time < until - 1e-6) world.session().RunFrame();
  }
  engine::Ref<scene::NextTargetPreview> Preview() {
    return world.scene().FindObjectOfType<scene::NextTargetPreview>();
  }

  HeadlessGame world{"en", 3, true};
};

TEST_F(LevelWonMoment, TheCoinsWonFlyToTheCounterBeforeItCountsThem) {
  const int before = stats().GetCurCoinsAmount();
  world.Run(2);  // the counter has rolled up to what was held before the run
  ASSERT_EQ(Counter(), before);
  stats().AddCoin(3);  // as coins on the target do when an arrow strikes them
  world.Run(0.5);
  EXPECT_EQ(Counter(), before) << "held while the level is played";
  PlayToAWin();
  const int won = stats().GetCurCoinsAmount() - before;
  auto flight = world.scene().FindObjectOfType<CoinFlight>();
  ASSERT_TRUE(flight);
  EXPECT_EQ(flight->coinsHeld(), won);
  EXPECT_EQ(Counter(), before);
  Play(CoinFlight::kStartAfter + CoinFlight::kFlightSeconds - 0.05);
  EXPECT_EQ(Counter(), before) << "until the first coin lands";
  Play(2.5);
  EXPECT_EQ(Counter(), before + won);
  EXPECT_EQ(flight->coinsHeld(), 0);
  EXPECT_EQ(flight->coinsThisStage(), won);
}

TEST_F(LevelWonMoment, TheDotsFillAndTheNextTargetComesInDuringTheLastSecond) {
  PlayToAWin();
  const int won = game().curLevelIndex;
  const auto& row = *game().uiHelper->dotsList[0];
  auto next = row.dots[static_cast<size_t>(won + 1)];
  Play(WinCheer::kNextDotAt - 0.2);
  EXPECT_EQ(next->color, row.second) << "not yet";
  Play(0.4);
  EXPECT_EQ(next->color, row.first) << "the next level's dot lit";

  auto preview = Preview();
  ASSERT_TRUE(preview);
  Play(game().level->timeEnd - WinCheer::kNextDotAt - 0.3);
  EXPECT_FALSE(preview->shown()) << "not before the last second";
  Play(0.5);
  ASSERT_TRUE(preview->shown());
  EXPECT_EQ(preview->look->sprite, scene::ArtAtPosition(game()).sprite) << "the next level's";
  Play(game().timeToStartNewLwl);
  ASSERT_FALSE(Won()) << "the next level has started";
  EXPECT_FALSE(preview->shown());
  engine::Ref<engine::SpriteRenderer> look;
  for (const auto& sprite :
       game().level->object().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (sprite->object().name == "Look") look = sprite;
  }
  ASSERT_TRUE(look);
  EXPECT_EQ(look->sprite, preview->look->sprite);
  EXPECT_FLOAT_EQ(look->transform().localScale.x, 1) << "already in place, not popping in";
}

TEST_F(LevelWonMoment, ARunLeftDuringTheMomentBringsNoTarget) {
  PlayToAWin();
  Play(2);
  ASSERT_EQ(world.Press("PauseButton"), "");
  world.Run(0.5);
  ASSERT_EQ(world.Press("PauseMenuButton"), "");
  world.Run(4);
  ASSERT_TRUE(Preview());
  EXPECT_FALSE(Preview()->shown());
  EXPECT_FALSE(game().level);
}

TEST_F(LevelWonMoment, TheBossDefeatedPopupTellsTheStageItsCoinsAndWhatComesNext) {
  const int before = stats().GetCurCoinsAmount();
  world.session().SetAutoplay(true);
  for (int frame = 0; frame < 24000 && !(game().isBossLevel && Won()); ++frame) {
    world.session().RunFrame();
  }
  world.session().SetAutoplay(false);
  ASSERT_TRUE(game().isBossLevel && Won()) << "the built-in player beats the first boss";
  const int won = stats().GetCurCoinsAmount() - before;
  world.Run(3);
  auto popup = UIController::instance->ReturnPopUp(PopupBase::PopupType::BOSSDEFEATED);
  ASSERT_TRUE(popup && popup->activeInHierarchy());
  auto text = [&](const char* name) {
    return world.scene().Find(name)->GetComponent<engine::UIText>()->text;
  };
  EXPECT_EQ(text("BossDefeatedStage"), "Stage 1 cleared!");
  EXPECT_EQ(text("BossDefeatedCoinsWon"), "+" + std::to_string(won));
  EXPECT_EQ(world.scene().Find("BossDefeatedNextTarget")->GetComponent<engine::UIImage>()->sprite,
            scene::ArtOf(scene::LookOfPosition(1, {}, 0, 0)).sprite)
      << "the next stage's first target";
}

}  // namespace
}  // namespace app
