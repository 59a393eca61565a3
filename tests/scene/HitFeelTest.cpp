// What a hit and a won level's last arrow do to the game's clock and the
// field: chips burst in turn without drawing from the run's random numbers,
// each hit pops a +1 and a struck coin its own,
// the last arrow holds the clock for a few frames, a boss's for more, and
// the clock's holds (an advertisement's, a hit-stop) let go only together.
#include "scene/HitFeel.h"

#include <gtest/gtest.h>

#include "app/HeadlessGame.h"
#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/BulletController.h"
#include "game/CoinPref.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/PlayClock.h"
#include "ui/HitPops.h"

namespace {

class HitFeel : public ::testing::Test {
 protected:
  HitFeel() {
    world.Run(1);
    EXPECT_EQ(world.Press("PlayButton"), "");
    world.Run(1);
  }
  GameController& game() { return *SingletonObj<GameController>::Instance(); }
  LevelController& level() { return *game().level; }
  // Sticks an arrow of the quiver as if it had flown in, within a frame
  // before its updates, as the physics step has it stick.
  void Stick() {
    auto arrow = level().CurBullet;
    ASSERT_TRUE(arrow);
    world.scene().AtNextInput([this, arrow] {
      level().Fire();
      level().HitTarget();
      if (auto a = arrow) a->Fix();
    });
    world.session().RunFrame();
  }
  // Frames from now during which the game's clock stood still.
  int HeldFrames(int watch) {
    int held = 0;
    for (int i = 0; i < watch; ++i) {
      const double before = world.scene().time().time;
      world.session().RunFrame();
      held += world.scene().time().time == before;
    }
    return held;
  }

  app::HeadlessGame world{"en", 5, true};
};

TEST_F(HitFeel, AHitBurstsChipsInTurnAndDrawsNoRandomNumber) {
  auto* chips = level().object().GetComponent<scene::HitChips>();
  ASSERT_TRUE(chips);
  ASSERT_GE(chips->bursts.size(), 2u);
  engine::Random& random = world.scene().random();
  const uint64_t before = engine::Random(random).NextSeed();
  for (size_t hit = 0; hit < chips->bursts.size() + 1; ++hit) {
    level().HitTarget();
    auto burst = chips->bursts[hit % chips->bursts.size()];
    EXPECT_TRUE(burst->IsPlaying() && burst->currentState() == "Burst") << hit;
  }
  EXPECT_EQ(engine::Random(random).NextSeed(), before) << "the run's random numbers are untouched";
}

// The "+1" labels of each kind that are popping now.
int Popping(const std::vector<HitPops::Pop>& pops) {
  int popping = 0;
  for (const auto& pop : pops) popping += pop.motion && pop.motion->IsPlaying();
  return popping;
}

TEST_F(HitFeel, AHitPopsAPointAndAStruckCoinPopsItsCoin) {
  auto pops = world.scene().FindObjectOfType<HitPops>(true);
  ASSERT_TRUE(pops);
  ASSERT_GE(pops->points.size(), 2u);
  EXPECT_EQ(Popping(pops->points) + Popping(pops->coins), 0);
  level().HitTarget();
  level().HitTarget();
  EXPECT_EQ(Popping(pops->points), 2) << "one +1 a hit, each its own";
  EXPECT_EQ(Popping(pops->coins), 0);

  // A coin of the level, struck by the arrow on the crossbow.
  auto coin = world.scene().FindObjectOfType<CoinPref>();
  ASSERT_TRUE(coin) << "the level has a coin";
  auto arrow = level().CurBullet;
  ASSERT_TRUE(arrow);
  auto* collider = arrow->object().GetComponent<engine::Collider2D>();
  ASSERT_TRUE(collider);
  coin->OnTriggerEnter2D(*collider);
  world.session().RunFrame();  // its effect starts
  EXPECT_EQ(Popping(pops->coins), 1);
}

TEST_F(HitFeel, TheLastArrowHoldsTheClockForItsFramesABossForMore) {
  for (const bool boss : {false, true}) {
    SCOPED_TRACE(boss ? "boss" : "ordinary");
    if (boss) {
      game().curLevelIndex = game().levelPreferences[0].SimpleLevelCount;
      game().StartGame();
      world.Run(2.5);
    }
    while (level().PushedBullets + 1 < level().BulletAmount) Stick();
    EXPECT_EQ(HeldFrames(20), 0) << "a hit before the last holds nothing";
    Stick();
    EXPECT_EQ(HeldFrames(40), boss ? scene::kBossHitStopFrames : scene::kHitStopFrames);
    EXPECT_FLOAT_EQ(game().time, 1) << "the clock runs at its own scale again";
  }
}

TEST_F(HitFeel, TheClockRunsAgainOnlyOnceNothingHoldsIt) {
  auto& clock = PlayClock::Of(game());
  game().time = 0.5f;  // a scale of the scene's own
  clock.Hold(PlayClock::kAdvertisement, true);
  clock.HitStop(3);
  world.session().RunFrame();  // the game flow applies its scale from its next update on
  EXPECT_EQ(HeldFrames(10), 10) << "the advertisement still holds it";
  clock.Hold(PlayClock::kAdvertisement, false);
  EXPECT_FLOAT_EQ(game().time, 0.5f);
  clock.HitStop(5);
  clock.Hold(PlayClock::kAdvertisement, true);
  world.Run(0.2);
  EXPECT_FLOAT_EQ(game().time, 0) << "the hit-stop's end leaves the advertisement's hold";
  clock.Hold(PlayClock::kAdvertisement, true);  // told twice, released once
  clock.Hold(PlayClock::kAdvertisement, false);
  EXPECT_FLOAT_EQ(game().time, 0.5f);
}

}  // namespace
