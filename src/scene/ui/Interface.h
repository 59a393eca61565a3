#pragma once
// The game's interface: every screen and popup, the heads-up display and the
// settings, built in code and wired to the game's components.
//
//   engine::Scene::BuildScope scope(scene);
//   ... the main scene makes the game, stats, sound and language objects ...
//   InterfaceParts parts = BuildInterface(scene, links);
//
// Call it inside an open build scope, after the linked components exist, so
// that their Awake sees the widgets wired here (the language manager fills
// the texts, the sound manager sets the switch).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

class GameController;
class PlayerStats;
class SoundController;
class SwitchControll;
class UIController;
class UIControllerHelper;
class UIManagerLang;
namespace engine {
class Dropdown;
class Slider;
}  // namespace engine

struct InterfaceLinks {
  engine::Ref<GameController> game;
  engine::Ref<PlayerStats> stats;
  engine::Ref<SoundController> sound;
  engine::Ref<UIManagerLang> lang;
  std::vector<int> levelsPerStage;     // ordinary levels of each stage (dot rows)
  std::vector<std::string> bossNames;  // per stage, English; the language table translates them
};

struct InterfaceParts {
  engine::Ref<UIController> ui;
  engine::Ref<UIControllerHelper> helper;
  engine::Ref<engine::Object> screenCanvas;  // the pages, the heads-up display
  engine::Ref<engine::Object> popupCanvas;   // above the pages
  engine::Ref<engine::Slider> soundSwitch;
  engine::Ref<SwitchControll> soundLabel;
  engine::Ref<engine::Dropdown> languageDropdown;
};

InterfaceParts BuildInterface(engine::Scene& scene, const InterfaceLinks& links);
