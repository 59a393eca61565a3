// Every page and popup of the game in each language, as a player meets them,
// drawn and checked (ScreenCheck.h): no text cut or shrunk, no tap target
// too small or overlapping another, no sprite cut by its frame. The PNGs it
// looked at and a contact sheet per language go to $SPINBOLT_UI_SHOTS
// (default: interface-shots/ in the working directory); the test prints
// where. Run alone with
//   game_tests --gtest_filter='*InterfaceShots*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <set>

#include "app/ContactSheet.h"
#include "app/HeadlessGame.h"
#include "app/ScreenCheck.h"
#include "common/Languages.h"
#include "common/SingletonObj.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "progress/PlayerStats.h"
#include "progress/ShopController.h"
#include "services/AdController.h"
#include "services/LeaderboardView.h"
#include "services/LikeKontroller.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"
#include "ui/UIManagerLang.h"

namespace app {
namespace {

// The game on an offscreen screen of `width` x `height` pixels, and what
// looking at its screens needs.
class ScreenShots : public ::testing::Test {
 protected:
  void Open(const std::string& code, const std::string& subfolder, int width, int height) {
    code_ = code;
    const char* dir = std::getenv("SPINBOLT_UI_SHOTS");
    folder = std::filesystem::absolute(dir ? dir : "interface-shots") / subfolder;
    std::filesystem::create_directories(folder);
    world = std::make_unique<HeadlessGame>(code, 7, false);
    renderer =
        std::make_unique<engine::FrameRenderer>(engine::SdlBackend::Offscreen(width, height));
    // Laid out for this screen from the start, as the first frame drawn does.
    scene().SetScreen(engine::Letterbox::Fit({float(width), float(height)}).shape());
  }
  void TearDown() override {
    renderer.reset();
    world.reset();
    WriteSheets();
  }

  const std::string& code() const { return code_; }
  engine::Scene& scene() { return world->scene(); }
  void Run(double seconds) { world->Run(seconds); }
  engine::FrameRunner Runner() { return world->Runner(); }
  void Press(const std::string& name, double settle = 0.8) {
    ASSERT_EQ(world->Press(name), "") << name;
    Run(settle);
  }
  // A finger on the middle of `name` (widgets that are not buttons).
  void Tap(const std::string& name, double settle = 0.6) {
    auto object = scene().Find(name);
    ASSERT_TRUE(object) << name;
    const engine::Vec2 at = engine::RectOf(*object)->WorldRect().Center();
    auto& input = scene().input();
    input.pointerPosition = at;
    input.pointerPressed = input.pointerHeld = true;
    world->session().RunFrame();
    input.pointerHeld = false;
    input.pointerReleased = true;
    Run(settle);
  }
  bool LevelWon() {
    auto level = game().level;
    return level && level->BulletAmount > 0 && level->PushedBullets >= level->BulletAmount;
  }
  void Back(double settle = 0.6) {
    scene().input().backPressed = true;
    Run(settle);
  }

  // The board as the game's server fills it while it checks the player's
  // better score: the player's row, and the marked one after it.
  void ShowAScoreBeingChecked() {
    auto view = scene().FindObjectOfType<LeaderboardView>();
    ASSERT_TRUE(view);
    LeaderboardPage page;
    page.top = {{1, "Flinke Eule", 420}, {2, "Nutria Veloz", 310}, {3, "", 120, true}};
    page.players = 3;
    page.pending = 150;
    view->ShowPage(page);
    Run(0.2);
  }

  // Checks the screen as it stands, draws it and keeps the picture.
  void Look(const std::string& name) {
    SCOPED_TRACE(name);
    // Sprites first: the pixels drawn for the check are the ones the frame then shows.
    for (const auto& problem : screen_check::SpriteProblems(scene(), sprites)) {
      ADD_FAILURE() << name << ": " << problem;
    }
    for (auto* check : {&screen_check::TextProblems, &screen_check::TapProblems,
                        &screen_check::SpacingProblems}) {
      for (const auto& problem : check(scene())) ADD_FAILURE() << name << ": " << problem;
    }
    auto image = std::make_shared<const engine::Image>(renderer->Capture(scene()));
    ASSERT_FALSE(image->empty());
    for (const auto& problem : screen_check::ShapeProblems(scene(), *image)) {
      ADD_FAILURE() << name << ": " << problem;
    }
    shots.push_back({name, contact_sheet::Half(*image)});
    const std::string file = (folder / (name + ".png")).string();
    writes.push_back(
        std::async(std::launch::async, [image, file] { return image->SavePng(file); }));
  }

  void WriteSheets() {
    for (auto& write : writes) EXPECT_TRUE(write.get());
    for (size_t first = 0, sheet = 1; first < shots.size();
         first += contact_sheet::kPerSheet, ++sheet) {
      const size_t last = std::min(shots.size(), first + contact_sheet::kPerSheet);
      const std::vector<contact_sheet::Shot> part(shots.begin() + first, shots.begin() + last);
      const auto file =
          folder / ("sheet-" + folder.filename().string() + "-" + std::to_string(sheet) + ".png");
      EXPECT_TRUE(contact_sheet::Sheet("Spinbolt, " + folder.filename().string(), part)
                      .SavePng(file.string()));
    }
    std::cout << "Interface shots and contact sheets: " << folder.string() << "\n";
  }

  // From the menu: play, the pause and a lost level's second chance.
  // Through a won level too, when `throughAWin`: its coins on their way to
  // the counter, then the next target coming in.
  void PlayToTheSecondChance(bool throughAWin = false) {
    Press("PlayButton", 2);
    Look("hud");
    Press("PauseButton", 0.8);
    Look("pause");
    Press("ResumeButton", 1);
    if (throughAWin) {
      world->session().SetAutoplay(true);
      for (int frame = 0; frame < 6000 && !LevelWon(); ++frame) world->session().RunFrame();
      world->session().SetAutoplay(false);
      ASSERT_TRUE(LevelWon()) << "the built-in player wins a level";
      Run(1.2);
      Look("level-won");
      Run(3.2);
      Look("level-won-next-target");
      Run(1);
    }
    game().GameOver();
    Run(2);
    Look("second-chance");
  }

  GameController& game() { return *SingletonObj<GameController>::Instance(); }
  UIControllerHelper& helper() { return *game().uiHelper; }

  std::filesystem::path folder;
  std::unique_ptr<HeadlessGame> world;
  std::unique_ptr<engine::FrameRenderer> renderer;
  std::vector<contact_sheet::Shot> shots;
  std::vector<std::future<bool>> writes;  // the PNGs, written beside the checks
  std::set<uint64_t> sprites;

 private:
  std::string code_;
};

class InterfaceShots : public ScreenShots, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    const std::string code = LanguageCode(GetParam());
    Open(code, code, 720, 1280);
  }
};

TEST_P(InterfaceShots, EveryPageAndPopup) {
  Run(1.5);
  ASSERT_EQ(SingletonObj<UIManagerLang>::Instance()->GetCurLang(), GetParam())
      << "the game speaks the device's language";
  Look("consent");
  Press("PrivacyPolicyButton");
  Look("parental-gate");
  Press("GateCloseButton", 0.5);
  Press("AcceptPrivacyButton", 1.5);
  Look("main-menu");
  Press("GiftButton", 0.6);
  Look("main-menu-gift-taken");
  Press("CoinsForAdButton", 1.5);
  Look("ad-rewarded");
  Press("AdCloseButton", 1);
  Press("LeaderboardButton", 1.5);
  Look("leaderboard");
  ShowAScoreBeingChecked();
  Look("leaderboard-pending");
  Press("LeaderboardCloseButton", 0.6);

  Press("SettingsButton", 1.2);
  Look("settings");
  Tap("LanguageDropdown");
  Look("settings-language-list");
  Back();  // closes the list, and only the list
  ASSERT_EQ(engine::SelectOption(scene(), "LanguageDropdown", GetParam(), Runner()), "");
  Press("SoundSwitch", 0.5);
  Look("settings-sound-off");
  Press("SoundSwitch", 0.5);
  // A log fuller than its window: the newest lines must show above Close.
  for (int i = 1; i <= 40; ++i) {
    engine::Log::Info("Line " + std::to_string(i) + " of a long session with many messages");
  }
  Press("ShowLogButton", 0.8);
  Look("log");
  Press("LogCloseButton", 0.6);
  Press("SettingsBackButton", 1.2);

  Press("ShopButton", 1.2);
  Look("market-crossbows");
  Press("CrossbowsRightButton", 0.6);
  Press("CrossbowItem1", 0.6);
  Press("ShowDetailCrossbowButton");
  Look("market-crossbow-detail");
  Press("DetailCloseButton", 0.6);
  Press("ArrowsTabButton", 0.8);
  Look("market-arrows");
  Press("GetForCoinsArrowButton", 0.6);
  Look("market-not-enough-coins");
  Press("BannerCloseButton", 0.6);
  for (int i = 0; i < 7; ++i) Press("ArrowsRightButton", 0.4);
  Press("ArrowItem7", 0.6);
  Look("market-granted-arrow");
  Press("ShowDetailArrowButton");
  Look("market-arrow-detail");
  Press("DetailCloseButton", 0.6);
  Press("MarketBackButton", 1.2);

  PlayToTheSecondChance(true);
  Run(16);
  Look("second-chance-over");

  game().curLevelIndex = game().levelPreferences[0].SimpleLevelCount;
  helper().hidePopUp();
  game().StartGame();
  Run(0.8);
  Look("boss-intro");
  Run(2.5);
  Look("hud-boss");
  game().GameOver();
  Run(3.5);
  Look("second-chance-boss");
  helper().hidePopUp();
  UIController::instance->ShowPopup(PopupBase::PopupType::BOSSDEFEATED);
  Run(0.8);
  Look("boss-defeated");
  game().curStageIndex = 2;  // the second stage beaten
  helper().ShowSavePopUp();
  Run(0.8);
  Look("save-level");
  helper().hidePopUp();
  game().Play();
  game().ShowAddCrossbow();
  Run(0.8);
  Look("crossbow-offer");
  Press("OfferCloseButton", 0.8);
  for (auto& crossbow : SingletonObj<ShopController>::Instance()->CrossBows) {
    crossbow.StatePurchase = 1;
  }
  game().Play();
  game().ShowAddCrossbow();
  Run(0.8);
  Look("crossbow-offer-none-left");
  Press("OfferCloseButton", 0.8);
  SingletonObj<PlayerStats>::Instance()->AddPoint(377);
  helper().ShowEndGamePopUp();
  Run(1.5);
  Look("end-game");

  Press("EndMenuButton", 1.2);
  // Shown when one is loaded and the last one was long enough ago.
  for (int tries = 0; tries < 40 && !scene().Find("AdInterstitialCanvas"); ++tries) {
    if (auto ads = AdController::Instance) ads->ShowInterstitial();
    Run(1);
  }
  Run(1);
  Look("ad-interstitial");
  Press("AdCloseButton", 1);
  scene().FindObjectOfType<LikeKontroller>(true)->ShowBanner();
  Run(0.8);
  Look("rate-prompt");
  Press("RateLaterButton", 0.8);
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceShots, ::testing::Range(0, LanguageCount()),
                         [](const auto& info) { return LanguageCode(info.param); });

// Phones and windows of other shapes: the field keeps its size in the middle,
// the backdrops reach every edge, and no widget is cut.
struct Shape {
  const char* name;
  int width, height;
};
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name;
}
const Shape kShapes[] = {{"9x16", 720, 1280},
                         {"9x19_5", 720, 1560},
                         {"9x21", 720, 1680},
                         {"3x4", 960, 1280},
                         {"landscape", 1280, 720}};

class InterfaceShapes : public ScreenShots, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    Open("en", std::string("shape-") + GetParam().name, GetParam().width, GetParam().height);
  }
};

TEST_P(InterfaceShapes, EveryKindOfScreenFillsItAndCutsNoWidget) {
  Run(1.5);
  Look("consent");
  Press("AcceptPrivacyButton", 1.5);
  Look("main-menu");
  Press("SettingsButton", 1.2);
  Look("settings");
  Press("SettingsBackButton", 1.2);
  Press("ShopButton", 1.2);
  Look("market");
  Press("MarketBackButton", 1.2);
  PlayToTheSecondChance();
}

INSTANTIATE_TEST_SUITE_P(Shapes, InterfaceShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
