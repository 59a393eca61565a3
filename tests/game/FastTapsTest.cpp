// Taps faster than the arrows fly: a quiver of 8 on a target turning at
// 270 degrees a second, tapped as a player's finger does, through the
// game flow's own reading of the pointer.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"

namespace testing_world {
namespace {

class FastTapsTest : public GameWorld {
 protected:
  void SetUp() override {
    for (auto& stage : game->levelPreferences) stage.ArrowInSimpleLevel = {11, 11};
    game->StNewGame();
    level = game->level;
    ASSERT_TRUE(level);
    ASSERT_EQ(level->BulletAmount, 8);
    turning = level->Center->GetComponent<engine::Animator>();
    turning->Play("9");
    level->OnShotEvent.AddListener([this] { ++shots; });
    level->OnMissEvent.AddListener([this] { ++misses; });
  }
  // One frame with a press that no widget took.
  void Tap() {
    scene.input().pointerPressed = true;
    Frame();
  }
  void Frame() {
    scene.Frame(0.01);
    mostInTheAir = std::max(mostInTheAir, level->PushedBullets + level->ArrowsInFlight());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  engine::Ref<LevelController> level;
  engine::Animator* turning = nullptr;
  int shots = 0;
  int misses = 0;
  int mostInTheAir = 0;  // arrows stuck or flying, at the worst frame
};

TEST_F(FastTapsTest, TwoTapsInConsecutiveFramesSendTwoArrowsThatDoNotMeetAtTheCrossbow) {
  LogCapture log;
  Tap();
  Tap();
  Frames(100);
  EXPECT_FALSE(log.Has("GameOver()"));
  EXPECT_EQ(game->CountLose, 0);
  EXPECT_EQ(shots, 2) << "the second tap fires once the first arrow is clear";
  EXPECT_EQ(level->PushedBullets, 2);
  EXPECT_TRUE(game->IsPlaing);
}

TEST_F(FastTapsTest, NoMoreArrowsLeaveThanTheQuiverHolds) {
  for (int i = 0; i < 30; ++i) {
    Tap();
    Frames(2);
  }
  Frames(200);
  EXPECT_EQ(shots, 8);
  EXPECT_LE(mostInTheAir, 8);
  EXPECT_EQ(level->PushedBullets, 8) << "the level is complete";
  EXPECT_EQ(game->countLevel, 1);
  EXPECT_FALSE(level->CurBullet) << "no arrow waits beyond the quiver";
}

TEST_F(FastTapsTest, TwoArrowsFailingOnTheSameStuckArrowLoseTheLevelOnce) {
  LogCapture log;
  turning->Stop();
  Tap();
  Frames(50);
  ASSERT_EQ(level->PushedBullets, 1);
  Tap();
  Frames(5);
  Tap();
  ASSERT_EQ(level->ArrowsInFlight(), 2);
  Frames(100);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "GameOver()"), 1);
  EXPECT_EQ(game->CountLose, 1);
  EXPECT_EQ(misses, 1);
  EXPECT_FALSE(game->IsPlaing);

  game->Continue();
  Tap();
  Frames(100);
  EXPECT_EQ(game->CountLose, 2) << "after a continue the level can be lost again";
  EXPECT_EQ(misses, 2);
}

}  // namespace
}  // namespace testing_world
