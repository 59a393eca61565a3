/*
 * Creates the camera, the long-lived components, the game with its templates and the interface,
 * then joins them through event listeners. What one step makes feeds a later one: the catalogue
 * goes into the shop, the stages into the game, and refs to the game, stats, sound and language
 * into the interface. From then on OnGameStart drives the backdrop and the painting ahead.
 */
#include "scene/MainScene.h"

#include "common/SingletonObj.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIClicks.h"
#include "game/GameController.h"
#include "game/PlayClock.h"
#include "progress/PlayerStats.h"
#include "progress/ShopController.h"
#include "scene/EventSounds.h"
#include "scene/FirstLooksAhead.h"
#include "scene/GameData.h"
#include "scene/LevelTemplates.h"
#include "scene/NextTargetPreview.h"
#include "scene/ServiceScene.h"
#include "scene/SoundBank.h"
#include "scene/SoundToggle.h"
#include "scene/StageBackdrop.h"
#include "scene/art/ArtKit.h"
#include "scene/art/Targets.h"
#include "scene/ui/Interface.h"
#include "scene/ui/UiKit.h"
#include "ui/SoundController.h"
#include "ui/UIControllerHelper.h"
#include "ui/UIManagerLang.h"

namespace scene {

using namespace engine;

void BuildMainScene(Scene& s, Advertising ads) {
  // Set before anything is built, so the whole build runs under one choice: on for StandIn, off
  // for Replayed.
  art::SetPaintingAhead(ads == Advertising::StandIn);
  auto camera = s.CreateObject("Main Camera");
  camera->AddComponent<Camera>();
  auto& backdrop = camera->AddComponent<StageBackdrop>();
  backdrop.ShowStage(0);

  auto services = s.CreateObject("Services");
  auto& stats = services->AddComponent<PlayerStats>();
  auto& shop = services->AddComponent<ShopController>();
  LoadCatalogue(shop);
  auto& sound = services->AddComponent<SoundController>();
  auto& lang = services->AddComponent<UIManagerLang>();
  auto& bank = BuildSoundBank(s, sound);

  auto gameObject = s.CreateObject("Game");
  auto& game = gameObject->AddComponent<GameController>();
  PlayClock::Of(game);
  // Filled before the loops below, which read the stages or ask the game for its stage count.
  game.levelPreferences = LoadStages();
  for (int look = 0; look < kLevelTemplateCount; ++look) game.Levels.push_back(OrdinaryLevel(look));
  // The index in BossLevels is the stage, while the index in Levels is the look, 0 to 9.
  for (int stage = 0; stage < game.StageCount(); ++stage)
    game.BossLevels.push_back(BossLevel(stage));
  BuildNextTargetPreview(s, game);

  InterfaceLinks links;
  links.game = game.ref<GameController>();
  links.stats = stats.ref<PlayerStats>();
  links.sound = sound.ref<SoundController>();
  links.lang = lang.ref<UIManagerLang>();
  // This list and bossNames both run in stage order, so one index finds a stage's level count and
  // its boss's name.
  for (const auto& stage : game.levelPreferences)
    links.levelsPerStage.push_back(stage.SimpleLevelCount);
  for (int stage = 0; stage < game.StageCount(); ++stage)
    links.bossNames.push_back(art::BossName(stage));
  const InterfaceParts parts = BuildInterface(s, links);
  BuildSoundToggle(s, parts);

  stats.BuySavesEvent.AddListener(parts.helper, &UIControllerHelper::SetUpButtonPlay);
  game.OnGameStart.AddListener(backdrop.ref<StageBackdrop>(), &StageBackdrop::OnLevelStart);
  // A target's first showing then costs its level's first frame nothing.
  auto& firstLooks = gameObject->AddComponent<FirstLooksAhead>();
  firstLooks.stats = stats.ref<PlayerStats>();
  firstLooks.game = game.ref<GameController>();
  game.OnGameStart.AddListener(game.ref<GameController>(), &PaintNextLooksAhead);
  // Nor is a popup's first showing (a boss's, the stage's end): their
  // pictures are painted during the levels before them.
  game.OnGameStart.AddListener(game.ref<GameController>(),
                               [popups = parts.popupCanvas](GameController&) {
                                 if (popups) ui_kit::PaintPicturesAhead(*popups);
                               });
  // Every button clicks, those made later (advertisements, lists) too.
  s.System<UIClicks>().clicked.AddListener(sound.ref<SoundController>(),
                                           [](SoundController& c) { c.playSound(Sounds::click); });
  // Comes after the camera is made, because the shake looks the camera up by type and is left out
  // when none is found. The leaderboard view and the privacy component are looked up in the scene
  // the same way.
  BuildServices(s, game.ref<GameController>(), ads);
  WireEventSounds(s, bank, game);
}

}  // namespace scene
