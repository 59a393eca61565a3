/*
 * Builds a playable game in memory and gives tests the means to step and observe it. The GameWorld
 * constructor installs an empty preference store, then wires services, UI and game controller into
 * one scene. Levels are not built there: LevelTemplate returns a function that the controller
 * holds until it needs a fresh level, so tests must start a game before they touch game->level.
 * Time moves only when a test steps the scene, in frames of 0.01 s with Run.
 */
#pragma once
// A small world for game tests: the long-lived components, one screen and
// popup of each type, and level templates with a turning target, an arrow
// and coins, built by hand so that each test sees only what it needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/BulletController.h"
#include "game/CoinPref.h"
#include "game/CrossbowController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "progress/PlayerStats.h"
#include "progress/ShopController.h"
#include "scene/GameData.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"

namespace testing_world {

// Captures log lines for the test that owns it.
class LogCapture {
 public:
  // The receiver belongs to the whole process and holds this object's address, so the destructor
  // must remove it. Keep one capture alive at a time: the destructor of any capture clears the
  // receiver, which would silence another one still in use.
  LogCapture() {
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetReceiver([this](const std::string& text, const std::string&, engine::LogKind) {
      lines.push_back(text);
    });
  }
  ~LogCapture() {
    engine::Log::SetReceiver(nullptr);
    engine::Log::SetEchoToStderr(true);
  }
  // Matches a whole line, not a part of one.
  bool Has(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::vector<std::string> lines;
};

// The target's turning: pattern "n" turns n x 30 degrees a second.
inline void AddTurningStates(engine::Animator& animator) {
  // Each clip lasts 12 s and ends after n full turns, so the loop restarts without a jump. Pattern
  // "9" turns 3240 degrees in 12 s, which is 270 a second.
  for (int n = 1; n <= 9; ++n) {
    animator.AddState(
        engine::Clip(std::to_string(n), 12).Loop().Rotation("", {{0, 0}, {12, 360.0f * n}}));
  }
}

inline engine::Ref<engine::Object> MakeArrow(engine::Scene& s, const std::string& tag = "Bullet") {
  auto arrow = s.CreateObject("Arrow");
  arrow->tag = tag;
  auto& body = arrow->AddComponent<engine::RigidBody2D>();
  // A waiting arrow stays out of the physics until it is fired; without gravity its flight is
  // straight.
  body.SetSimulated(false);
  body.SetGravityScale(0);
  body.SetMass(1);
  auto& shaft = arrow->AddComponent<engine::BoxCollider2D>();
  shaft.SetSize({0.06f, 1.0f});
  auto& bullet = arrow->AddComponent<BulletController>();
  bullet.FailAnimations = {"Over", "Fail"};
  return arrow;
}

// A level: a target of radius 1 at (0, 2) that turns, an arrow waiting at
// (0, -3), one coin template that places a coin 1.3 below the centre, and a
// crossbow view whose copies are named "CrossbowLook" and their index.
inline engine::Template LevelTemplate(LevelType type) {
  // The type is captured by value, because the template is called long after this function has
  // returned.
  return [type](engine::Scene& s) {
    auto root = s.CreateObject(type == LevelType::Boss ? "BossLevel" : "Level");
    auto& level = root->AddComponent<LevelController>();
    level.type = type;
    auto center = s.CreateObject("Center", root);
    center->transform().localPosition = {0, 2};
    AddTurningStates(center->AddComponent<engine::Animator>());
    // A child of the centre, so it turns with the target. Its lower edge is at y = 2 - 1 = 1,
    // above the waiting arrow.
    auto wall = s.CreateObject("Wall", center);
    wall->tag = "Wall";
    wall->AddComponent<engine::CircleCollider2D>().SetRadius(1);
    auto anchor = s.CreateObject("BulletPos", root);
    anchor->transform().localPosition = {0, -3};
    level.Center = center;
    level.bulletPos = anchor;
    auto crossbow = s.CreateObject("Crossbow", root);
    auto& view = crossbow->AddComponent<CrossbowController>();
    for (int i = 0; i < 2; ++i) {
      view.CrossBowsTemplates.push_back(
          [i](engine::Scene& sc) { return sc.CreateObject("CrossbowLook" + std::to_string(i)); });
    }
    view.instCrossPoint = crossbow;
    level.crosControll = view.ref<CrossbowController>();
    // Wrapped in a lambda because a template takes only the scene, while MakeArrow has a second
    // parameter whose default is not part of its type.
    level.BulletTemplates = {[](engine::Scene& sc) { return MakeArrow(sc); }};
    auto coin = [](engine::Scene& sc) {
      // The holder is the turning point and the coin hangs off it, so turning the holder swings
      // the coin around the target.
      auto holder = sc.CreateObject("CoinHolder");
      auto c = sc.CreateObject("Coin", holder);
      // With radius 0.2 the coin spans 1.1 to 1.5 from the centre, clear of the target's edge at
      // 1.
      c->transform().localPosition = {0, -1.3f};
      auto& body = c->AddComponent<engine::RigidBody2D>();
      body.SetBodyType(engine::BodyType::Kinematic);
      auto& circle = c->AddComponent<engine::CircleCollider2D>();
      circle.SetRadius(0.2f);
      // As a trigger it reports the contact without stopping the arrow that passes through.
      circle.SetTrigger(true);
      c->AddComponent<CoinPref>();
      return holder;
    };
    // Equal entries, so the choice between them changes nothing.
    level.coinsPref = {coin, coin, coin};
    level.obstaclesspref = {[](engine::Scene& sc) {
      auto group = sc.CreateObject("Obstacles");
      auto arrow = MakeArrow(sc);
      arrow->transform().SetParent(group, false);
      // The shaft is 1 long, so it reaches from 1.0 to 2.0 above the centre and its lower end just
      // touches the target.
      arrow->transform().localPosition = {0, 1.5f};
      arrow->GetComponent<BulletController>()->IsFixed = true;
      auto* body = arrow->GetComponent<engine::RigidBody2D>();
      body->SetBodyType(engine::BodyType::Kinematic);
      // MakeArrow switches simulation off; it must be on here for a flying arrow to hit the
      // obstacle. Being kinematic, the obstacle is not pushed away.
      body->SetSimulated(true);
      return group;
    }};
    return root;
  };
}

// Two ordinary levels of 2 arrows each (5 before the 3 taken off), then a boss of 2.
inline LevelPreference TwoLevelStage() {
  // Both ends of each range are equal, which leaves chance no say in the counts that the tests
  // rely on.
  LevelPreference p;
  p.SimpleLevelCount = 2;
  p.ArrowInBossleLevel = 2;
  p.TargetAnim = {4, 4};
  p.ArrowInSimpleLevel = {5, 5};
  p.CoinInSimpleLevel = {3, 3};
  p.ObstaclessInSimpleLevel = {0, 0};
  p.TargetTypes = {0, 0};
  return p;
}

// The raw pointers below point at components owned by the scene, so they are good only as long as
// it is.
class GameWorld : public ::testing::Test {
 protected:
  GameWorld() {
    // Done before any component exists, so that none reads a real store or values from an earlier
    // test.
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Scene::BuildScope scope(scene);
    auto services = scene.CreateObject("Services");
    stats = &services->AddComponent<PlayerStats>();
    shop = &services->AddComponent<ShopController>();
    shop->CrossbowsSpeed = {30, 40};
    auto uiRoot = scene.CreateObject("UI");
    ui = &uiRoot->AddComponent<UIController>();
    for (int t = 0; t <= 4; ++t) {
      auto screen = scene.CreateObject("Screen" + std::to_string(t), uiRoot);
      auto& base = screen->AddComponent<ScreenBase>();
      base.screenType = static_cast<ScreenBase::ScreenType>(t);
      ui->allScreens.push_back(base.ref<ScreenBase>());
    }
    for (int t = 1; t <= 6; ++t) {
      auto popup = scene.CreateObject("Popup" + std::to_string(t), uiRoot);
      // Popups start hidden, so PopupShown is false until the game opens one.
      popup->SetActive(false);
      auto& base = popup->AddComponent<PopupBase>();
      base.popupType = static_cast<PopupBase::PopupType>(t);
      ui->allPopups.push_back(base.ref<PopupBase>());
    }
    helper = &uiRoot->AddComponent<UIControllerHelper>();
    auto gameObject = scene.CreateObject("Game");
    game = &gameObject->AddComponent<GameController>();
    game->uiHelper = helper->ref<UIControllerHelper>();
    game->Levels.assign(10, LevelTemplate(LevelType::Simple));
    game->BossLevels = {LevelTemplate(LevelType::Boss)};
    // As many stages as the real data has, but each with the short content above.
    game->levelPreferences.assign(scene::LoadStages().size(), TwoLevelStage());
  }

  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame; a product that falls just under a whole number, such
    // as 144.999, would otherwise lose one.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) scene.Frame(0.01);
  }
  bool PopupShown(PopupBase::PopupType type) const {
    // A popup that is not found counts as not shown.
    auto popup = ui->ReturnPopUp(type);
    return popup && popup->activeSelf();
  }

  engine::Scene scene{7};
  PlayerStats* stats = nullptr;
  ShopController* shop = nullptr;
  UIController* ui = nullptr;
  UIControllerHelper* helper = nullptr;
  GameController* game = nullptr;
};

}  // namespace testing_world
