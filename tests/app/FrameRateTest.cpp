// The same game at any frame rate: real time becomes whole frames of game
// time, and a seeded run played by the built-in player at 30, 60 or 100
// frames a second ends where the script driver's run ends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/FrameSteps.h"
#include "app/HeadlessGame.h"
#include "common/SingletonObj.h"
#include "game/BulletController.h"
#include "game/GameController.h"
#include "game/LevelController.h"

namespace app {
namespace {

TEST(FrameSteps, RealTimeBecomesWholeFramesWithTheRestCarried) {
  struct Case {
    const char* what;
    double seconds;  // between two drawn frames
    int calls;
    int mostAtOnce;   // whole frames one drawn frame may take
    int totalFrames;  // after all the calls
  };
  const Case cases[] = {
      {"30 a second", 1.0 / 30, 30, 4, 100},
      {"60 a second", 1.0 / 60, 60, 2, 100},
      {"100 a second", 1.0 / 100, 100, 1, 100},
      {"144 a second", 1.0 / 144, 144, 1, 100},
      {"a stall of half a second counts as a tenth", 0.5, 3, 10, 30},
  };
  for (const Case& c : cases) {
    FrameSteps steps;
    int total = 0;
    for (int i = 0; i < c.calls; ++i) {
      const int frames = steps.Take(c.seconds);
      EXPECT_GE(frames, 0) << c.what;
      EXPECT_LE(frames, c.mostAtOnce) << c.what;
      total += frames;
    }
    EXPECT_EQ(total, c.totalFrames) << c.what;
    EXPECT_LE(std::abs(steps.owed()), FrameSteps::kFrameSeconds / 2 + 1e-9) << c.what;
  }
}

TEST(FrameSteps, AClockThatGoesBackOrIsNoNumberRunsNothing) {
  FrameSteps steps;
  EXPECT_EQ(steps.Take(-1), 0);
  EXPECT_EQ(steps.Take(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(steps.Take(std::numeric_limits<double>::infinity()), 10);
  EXPECT_EQ(steps.Take(0.004), 0);
  EXPECT_EQ(steps.Take(0.002), 1) << "0.006 s owed is nearer one frame than none";
}

// What a run has come to: its state and where each stuck arrow sits.
struct Ending {
  nlohmann::json state;
  std::vector<float> stuckAngles;
  int losses = 0;
};

Ending PlayedAt(double frameSeconds, double gameSeconds) {
  HeadlessGame world("en", 7, true);
  world.Run(1);
  EXPECT_EQ(world.Press("PlayButton"), "");
  world.session().SetAutoplay(true);
  const long frames = std::lround(gameSeconds / FrameSteps::kFrameSeconds);
  long ran = 0;
  while (ran < frames) {
    ran +=
        frameSeconds > 0 ? world.session().Advance(frameSeconds) : (world.session().RunFrame(), 1);
  }
  // Whole seconds end on a drawn frame at each of these rates.
  EXPECT_EQ(ran, frames) << frameSeconds;
  Ending end;
  end.state = world.session().State();
  GameController* game = SingletonObj<GameController>::Instance();
  end.losses = game->CountLose;
  if (auto level = game->level) {
    for (const auto& arrow : level->FixedBullets) {
      if (arrow) end.stuckAngles.push_back(arrow->transform().rotation());
    }
  }
  return end;
}

TEST(SameGameAtAnyFrameRate, ASeededAutoplayedRunEndsAlikeAt30And60And100FramesASecond) {
  // Two stages: the losses a slow frame rate once brought came within minutes.
  constexpr double kSeconds = 240;
  const Ending driven = PlayedAt(0, kSeconds);
  EXPECT_EQ(driven.losses, 0);
  EXPECT_GE(driven.state["stage"].get<int>(), 1) << driven.state.dump();
  for (double fps : {30.0, 60.0, 100.0}) {
    const Ending played = PlayedAt(1 / fps, kSeconds);
    EXPECT_EQ(played.state, driven.state) << fps << " frames a second";
    EXPECT_EQ(played.stuckAngles, driven.stuckAngles) << fps << " frames a second";
    EXPECT_EQ(played.losses, 0) << fps << " frames a second";
  }
}

}  // namespace
}  // namespace app
