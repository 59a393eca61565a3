/*
 * Asks ShotIsSafe about a target whose turning is stopped: an arrow in flight, a stuck arrow in
 * the path or held play must each make the answer false.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/AutoPlayer.h"

namespace testing_world {
namespace {

class AutoPlayerTest : public GameWorld {
 protected:
  void SetUp() override {
    game->StNewGame();
    level = game->level;
    level->Center->GetComponent<engine::Animator>()->Stop();
    Run(0.05);
  }
  engine::Ref<LevelController> level;
  AutoPlayer player;
};

TEST_F(AutoPlayerTest, AnEmptyTargetIsSafeAndAShotInFlightWaits) {
  EXPECT_TRUE(player.ShotIsSafe(*game));
  level->Fire();
  Run(0.03);
  EXPECT_FALSE(player.ShotIsSafe(*game)) << "one arrow at a time";
  Run(0.5);
  EXPECT_EQ(level->PushedBullets, 1);
}

TEST_F(AutoPlayerTest, AStuckArrowInThePathIsUnsafeUntilTheTargetTurnsItAway) {
  level->Fire();
  Run(0.5);
  ASSERT_EQ(level->PushedBullets, 1);
  EXPECT_FALSE(player.ShotIsSafe(*game)) << "the stuck arrow is right above the crossbow";
  // The stuck arrow hangs on Center, so a quarter turn carries it out of the path; a few frames
  // pass before asking again.
  level->Center->transform().localRotation += 90;
  Run(0.05);
  EXPECT_TRUE(player.ShotIsSafe(*game));
}

TEST_F(AutoPlayerTest, NothingFiresWhilePlayIsHeld) {
  game->Playing(false);
  EXPECT_FALSE(player.ShotIsSafe(*game));
}

}  // namespace
}  // namespace testing_world
