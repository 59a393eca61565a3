// Screenshots of every page and popup in English, German and Russian, for
// looking at the interface: run with
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='*InterfaceShots*'
// and open the PNGs in $SPINBOLT_UI_SHOTS (default /tmp/spinbolt-ui).
#include <cstdlib>
#include <filesystem>

#include "InterfaceFixture.h"
#include "common/SingletonObj.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/render/FrameRenderer.h"
#include "progress/PopUpShopRandom.h"
#include "progress/SaveProgressController.h"
#include "scene/ui/UiArt.h"
#include "scene/ui/UiKit.h"

namespace interface_test {
namespace {

// The parameter is the language's number, which is stored as the setting and also picks the suffix
// of the file name.
class InterfaceShots : public InterfaceWorld, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // Stored before Build, so that the interface is made with this language already chosen.
    engine::Platform::prefs().SetInt("CurrLanguage", GetParam());
    {
      // The play field's backdrop, as the main scene's stage gradient would be.
      engine::Scene::BuildScope scope(scene);
      auto& field = engine::CreateCanvas(scene, "FieldBackdrop", 0);
      auto& image = engine::CreateImage(field.object().ref(), "Field");
      image.sprite = ui_art::Gradient(engine::Color::Rgb(0x3b2a6b), engine::Color::Rgb(0x1d6a8a));
      // The backdrop fills the screen, so it must not catch the presses meant for the interface.
      image.raycastTarget = false;
      image.rectTransform()->Stretch();
    }
    withCatalogue = true;
    Build();
    const char* dir = std::getenv("SPINBOLT_UI_SHOTS");
    folder = dir ? dir : "/tmp/spinbolt-ui";
    std::filesystem::create_directories(folder);
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) Frame();
  }
  void Shot(const std::string& name) {
    // Indexed by language number, so the unused Spanish entry has to stay: without it, number 3
    // for Russian would run past the end.
    static const char* kCodes[] = {"en", "de", "es", "ru"};
    const auto file = folder / (name + "-" + kCodes[GetParam()] + ".png");
    engine::Image image = engine::SdlBackend::RenderToImage(scene);
    ASSERT_FALSE(image.empty());
    ASSERT_TRUE(image.SavePng(file.string())) << file;
  }
  void ShowPopup(PopupBase::PopupType type) {
    // Hides the popup of the previous shot first, then the wait below lets the new one finish
    // easing in before it is captured.
    parts.helper->hidePopUp();
    parts.ui->ShowPopup(type);
    Run(0.5);
  }

  std::filesystem::path folder;
};

// One long walk through the game, where each shot builds on the state left by the last; coins and
// points are added so the numbers are not zero. The DISABLED_ prefix keeps it out of ordinary
// runs.
TEST_P(InterfaceShots, DISABLED_EveryPageAndPopup) {
  stats->AddCoin(1250);
  Run(1);
  Shot("main-menu");
  parts.helper->ShowSetting();
  Run(0.7);
  Shot("settings");
  parts.helper->ShowMarket();
  Run(0.2);
  Shot("market");
  parts.helper->ShowMainMenu();
  Run(0.2);
  Press("PlayButton");
  Run(2);
  Shot("hud");
  ShowPopup(PopupBase::PopupType::PAUSE);
  Shot("popup-pause");
  parts.helper->showSecond(4);
  Run(0.5);
  Shot("popup-second-chance");
  parts.helper->hidePopUp();
  game->curStageIndex = 2;
  parts.helper->InitBoss();
  Run(0.5);
  Shot("popup-boss-level");
  // Long enough for the boss intro to close by itself, leaving the display with the boss marker.
  Run(2);
  Shot("hud-boss");
  ShowPopup(PopupBase::PopupType::BOSSDEFEATED);
  Shot("popup-boss-defeated");
  ShowPopup(PopupBase::PopupType::SAVELEVEL);
  parts.ui->ReturnPopUp(PopupBase::PopupType::SAVELEVEL)
      ->GetComponent<SaveProgressController>()
      ->showIcons(1);
  Shot("popup-save-level");
  stats->AddPoint(377);
  ShowPopup(PopupBase::PopupType::ENDGAME);
  Shot("popup-end-game");
  parts.helper->hidePopUp();
  game->PopUpRand->ShowPopUp();
  Run(0.5);
  Shot("popup-crossbow-offer");
  game->PopUpRand->ClosePopUp();
  Run(0.5);
  // With each crossbow marked as owned, the next opening shows the popup's empty form.
  for (auto& crossbow : SingletonObj<ShopController>::Instance()->CrossBows) {
    crossbow.StatePurchase = 1;
  }
  game->PopUpRand->ShowPopUp();
  Run(0.5);
  Shot("popup-crossbow-offer-empty");
}

// English, German and Russian, by their places in kCodes.
INSTANTIATE_TEST_SUITE_P(Languages, InterfaceShots, ::testing::Values(0, 1, 3));

}  // namespace
}  // namespace interface_test
