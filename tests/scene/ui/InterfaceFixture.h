#pragma once
// The whole interface over a small game: the long-lived components the main
// scene makes (game, stats, sound, languages) and the interface built on them,
// with level templates from the game tests so that pressing Play starts a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "game/GameFixture.h"
#include "progress/PlayerStats.h"
#include "progress/ShopController.h"
#include "scene/GameData.h"
#include "scene/ui/Interface.h"
#include "ui/PopupMotion.h"
#include "ui/SoundController.h"
#include "ui/SwitchControll.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"
#include "ui/UIManagerLang.h"

namespace interface_test {

// The ordinary levels of each stage of assets/stages.json (the dot rows).
inline std::vector<int> LevelsPerStage() {
  std::vector<int> levels;
  for (const auto& stage : scene::LoadStages()) levels.push_back(stage.SimpleLevelCount);
  return levels;
}

// Brings a panel of a scroll row to the middle of its view, as a snap would.
inline void ScrollTo(engine::Scene& scene, const std::string& row, const std::string& panel) {
  auto* scroll = scene.Find(row)->GetComponent<engine::ScrollRect>();
  scroll->StopMovement();
  scroll->content->SetAnchoredPosition({-scene.Find(panel)->transform().localPosition.x, 0});
}

class InterfaceWorld : public ::testing::Test {
 protected:
  explicit InterfaceWorld(const std::string& deviceLanguage = "en") {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    // A player who answered the privacy consent at an earlier start.
    engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);
    auto* made = new engine::HeadlessDevice([](const std::string&) { return true; });
    made->SetLanguageOverride(deviceLanguage);
    engine::Platform::SetDevice(std::unique_ptr<engine::Device>(made));
  }
  ~InterfaceWorld() override { engine::Platform::SetDevice(nullptr); }

  void Build() {
    engine::Scene::BuildScope scope(scene);
    auto services = scene.CreateObject("Services");
    stats = services->AddComponent<PlayerStats>().ref<PlayerStats>();
    sound = services->AddComponent<SoundController>().ref<SoundController>();
    lang = services->AddComponent<UIManagerLang>().ref<UIManagerLang>();
    auto& shop = services->AddComponent<ShopController>();
    shop.CrossbowsSpeed = {30, 40};
    if (withCatalogue) scene::LoadCatalogue(shop);
    auto gameObject = scene.CreateObject("Game");
    game = gameObject->AddComponent<GameController>().ref<GameController>();
    game->Levels.assign(10, testing_world::LevelTemplate(LevelType::Simple));
    game->BossLevels = {testing_world::LevelTemplate(LevelType::Boss)};
    game->levelPreferences.assign(LevelsPerStage().size(), testing_world::TwoLevelStage());
    InterfaceLinks links{game, stats, sound, lang, LevelsPerStage(), {}};
    parts = BuildInterface(scene, links);
  }

  void Frame() { scene.Frame(0.01); }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) Frame();
  }
  // Frames until a popup closed now has eased out.
  void Settle() { Run(PopupMotion::kOutTime + 0.02); }
  bool Open(PopupBase::PopupType type) const {
    auto popup = parts.ui->ReturnPopUp(type);
    return popup && popup->activeSelf();
  }
  bool Active(const std::string& name) const {
    auto object = scene.Find(name, true);
    return object && object->activeInHierarchy();
  }
  engine::FrameRunner Runner() {
    return [this] { Frame(); };
  }
  // Presses the button like a finger; fails the test with the driver's reason.
  void Press(const std::string& name) {
    const std::string error = engine::PressButton(scene, name, Runner());
    ASSERT_EQ(error, "") << name;
  }
  // Sticks the whole quiver of the level being played at once.
  void StickTheQuiver() {
    auto level = game->level;
    ASSERT_TRUE(level);
    while (level->PushedBullets < level->BulletAmount) {
      auto arrow = level->CurBullet;
      ASSERT_TRUE(arrow);
      level->Fire();
      arrow->Fix();
    }
  }
  std::string TextOf(const std::string& objectName) const {
    auto object = scene.Find(objectName, true);
    auto* text = object ? object->GetComponent<engine::UIText>() : nullptr;
    return text ? text->text : "<no text " + objectName + ">";
  }

  bool withCatalogue = false;  // the game's own crossbows and arrows in the shop
  engine::Scene scene{3};
  engine::Ref<PlayerStats> stats;
  engine::Ref<SoundController> sound;
  engine::Ref<UIManagerLang> lang;
  engine::Ref<GameController> game;
  InterfaceParts parts;
};

}  // namespace interface_test
