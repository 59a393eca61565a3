// The moment between a won level and the next: from the last arrow to the
// next target (or a boss's popups) something moves on the play field in
// every quarter second,
// and the frames go into a strip (win-moment.png, boss-win-moment.png in
// $SPINBOLT_UI_SHOTS, default interface-shots/) to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/ContactSheet.h"
#include "app/HeadlessGame.h"
#include "common/SingletonObj.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/UIDriver.h"
#include "game/BulletController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "scene/HitFeel.h"
#include "ui/UIController.h"

namespace app {
namespace {

constexpr double kStep = 0.25;      // seconds between two frames compared
constexpr int kFieldTop = 200;      // below the heads-up display's buttons
constexpr int kFieldBottom = 1000;  // above the crossbow
constexpr int kMovedPixels = 150;   // pixels that change for the field to count as moving

// How many pixels of the play field differ by more than a shade between two frames.
int MovedPixels(const engine::Image& a, const engine::Image& b) {
  int moved = 0;
  for (int y = kFieldTop; y < kFieldBottom; ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const uint8_t* p = a.PixelAt(x, y);
      const uint8_t* q = b.PixelAt(x, y);
      int difference = 0;
      for (int c = 0; c < 3; ++c) difference += std::abs(p[c] - q[c]);
      moved += difference > 24;
    }
  }
  return moved;
}

class WinMoment : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<HeadlessGame>("en", 3, true);
    renderer = std::make_unique<engine::FrameRenderer>(engine::SdlBackend::Offscreen());
    const char* dir = std::getenv("SPINBOLT_UI_SHOTS");
    folder = std::filesystem::absolute(dir ? dir : "interface-shots");
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    renderer.reset();
    world.reset();
    if (strip.empty()) return;
    const auto file = folder / (stripName + ".png");
    EXPECT_TRUE(contact_sheet::Sheet(stripTitle, strip).SavePng(file.string()));
    std::cout << "Strip of the moment: " << file.string() << "\n";
  }

  GameController& game() { return *SingletonObj<GameController>::Instance(); }
  void Run(double seconds) { world->Run(seconds); }
  bool Won() {
    auto level = game().level;
    return level && level->BulletAmount > 0 && level->PushedBullets >= level->BulletAmount;
  }
  // Plays on with the built-in player until a level is won (at most `limit` seconds).
  void PlayToAWin(double limit) {
    world->session().SetAutoplay(true);
    for (int frame = 0; frame < limit * 100 && !Won(); ++frame) world->session().RunFrame();
    world->session().SetAutoplay(false);
    ASSERT_TRUE(Won()) << "the built-in player wins a level";
  }
  void Press(const std::string& name) { ASSERT_EQ(world->Press(name), "") << name; }
  // Frames from the win until `until` seconds after it: each quarter second must move.
  void WatchTheMoment(const std::string& name, const std::string& title, double until) {
    engine::Image before = renderer->Capture(world->scene());
    for (double t = kStep; t <= until + 1e-9; t += kStep) {
      Run(kStep);
      engine::Image now = renderer->Capture(world->scene());
      EXPECT_GE(MovedPixels(before, now), kMovedPixels)
          << name << ": a still field " << t << " s after the win";
      if (static_cast<int>(t / kStep + 0.5) % 2 == 0) {
        char label[16];
        std::snprintf(label, sizeof label, "%.1f s", t);
        strip.push_back({label, contact_sheet::Half(now)});
      }
      before = std::move(now);
    }
    stripName = name;
    stripTitle = title;
  }

  std::unique_ptr<HeadlessGame> world;
  std::unique_ptr<engine::FrameRenderer> renderer;
  std::filesystem::path folder;
  std::string stripName, stripTitle;
  std::vector<contact_sheet::Shot> strip;
};

TEST_F(WinMoment, AWonLevelMovesOnUntilTheNextTargetArrives) {
  Run(1.5);
  Press("PlayButton");
  PlayToAWin(60);
  // The next level starts 5 s after the win; its target arrives with motion.
  WatchTheMoment("win-moment", "A won level, from its last arrow to the next target", 5.5);
  EXPECT_FALSE(Won()) << "the next level has started";
}

TEST_F(WinMoment, ABeatenBossMovesOnUntilItsPopup) {
  Run(1.5);
  Press("PlayButton");
  Run(1);
  game().curLevelIndex = game().levelPreferences[0].SimpleLevelCount;
  game().StartGame();
  Run(2.5);
  PlayToAWin(120);
  ASSERT_TRUE(game().isBossLevel);
  // The stage's popups come 2 s of play after the win, the hit-stop's frames
  // later; the next level waits for them.
  WatchTheMoment("boss-win-moment", "A beaten boss, from its last arrow to its popup",
                 2 + scene::kBossHitStopFrames * 0.01 + 0.5);
  // Its arrows went with its pieces: none hangs where the boss was.
  auto level = game().level;
  ASSERT_TRUE(level);
  for (const auto& stuck : level->FixedBullets) {
    if (auto arrow = stuck) {
      EXPECT_LT(arrow->transform().position().y, -6.4f) << "an arrow still on screen";
    }
  }
  EXPECT_TRUE(UIController::instance && UIController::instance->curPopup &&
              UIController::instance->curPopup->object().activeInHierarchy())
      << "a popup follows";
}

}  // namespace
}  // namespace app
