#include <gtest/gtest.h>

#include "GameFixture.h"

namespace testing_world {
namespace {

// Real flights: arrows launched by the level's Fire against the target of
// the fixture, whose turning is stopped so that two arrows meet.
class ArrowTest : public GameWorld {
 protected:
  void SetUp() override {
    game->StNewGame();
    level = game->level;
    ASSERT_TRUE(level);
    level->Center->GetComponent<engine::Animator>()->Stop();
  }
  engine::Ref<BulletController> FireAndFly() {
    auto arrow = level->CurBullet;
    level->Fire();
    Run(0.5);
    return arrow;
  }
  engine::Ref<LevelController> level;
};

TEST_F(ArrowTest, AnArrowSticksInTheTargetAndTurnsWithIt) {
  auto arrow = FireAndFly();
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->IsFixed);
  EXPECT_FALSE(arrow->needCheck);
  EXPECT_EQ(level->PushedBullets, 1);
  EXPECT_TRUE(arrow->transform().IsChildOf(*level->Center));
  EXPECT_EQ(stats->CurPoints, 1);
  EXPECT_TRUE(game->IsPlaing);
}

TEST_F(ArrowTest, AnArrowOnAStuckArrowLosesWhileTheStuckOneStaysFixed) {
  auto first = FireAndFly();
  auto second = FireAndFly();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->IsFixed) << "the stuck arrow ignores the contact";
  EXPECT_EQ(level->PushedBullets, 1);
  EXPECT_FALSE(game->IsPlaing);
  EXPECT_EQ(game->CountLose, 1);
  if (second) {
    EXPECT_FALSE(second->IsFixed);
    EXPECT_FALSE(second->needCheck);
  }
}

TEST_F(ArrowTest, AContinueAfterALossResumesWithTheSameStuckArrows) {
  FireAndFly();
  FireAndFly();
  ASSERT_FALSE(game->IsPlaing);
  game->Continue();
  EXPECT_TRUE(game->IsPlaing);
  EXPECT_EQ(level->PushedBullets, 1);
  EXPECT_TRUE(level->CurBullet);
}

TEST_F(ArrowTest, APassingArrowCollectsACoinThatIsNotThrownAtTheEnd) {
  for (int tries = 0; tries < 20 && level->coinsInst.empty(); ++tries) level->AddCoinOnTarget(1);
  ASSERT_EQ(level->coinsInst.size(), 1u);
  auto coin = level->coinsInst[0]->transform().children()[0];
  FireAndFly();
  EXPECT_EQ(stats->Coins, 1);
  EXPECT_EQ(engine::Platform::prefs().GetInt("CoinsPlayer"), 1);
  EXPECT_FALSE(coin->activeSelf());

  // The target turns half a round, so the next arrow lands opposite the first.
  level->Center->transform().localRotation += 180;
  Run(0.1);
  FireAndFly();
  ASSERT_EQ(level->PushedBullets, 2) << "the level is complete";
  auto* body = coin->GetComponent<engine::RigidBody2D>();
  EXPECT_EQ(body->bodyType(), engine::BodyType::Kinematic) << "a collected coin stays put";
  EXPECT_EQ(stats->Coins, 1);
}

TEST_F(ArrowTest, AFixedObstacleArrowDoesNotFailWhenStruck) {
  level->AddObstaclesOnTarget(1);
  ASSERT_EQ(level->FixedBullets.size(), 1u);
  auto obstacle = level->FixedBullets[0];
  // The obstacle stands above the target; turn it to the bottom, into the path.
  level->Center->transform().localRotation = 180;
  Run(0.05);
  FireAndFly();
  EXPECT_TRUE(obstacle->IsFixed);
  EXPECT_FALSE(game->IsPlaing);
  EXPECT_EQ(game->CountLose, 1);
}

}  // namespace
}  // namespace testing_world
