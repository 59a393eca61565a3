#include <gtest/gtest.h>

#include <set>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameController.h"
#include "scene/LevelTemplates.h"
#include "scene/SceneLooks.h"

namespace {

// The picture of the target of a level made from `level` during `stage`.
engine::SpritePtr TargetPicture(engine::Scene& scene, GameController& game,
                                const engine::Template& level, int stage) {
  game.curStageIndex = stage;
  engine::Ref<engine::Object> made;
  {
    engine::Scene::BuildScope scope(scene);
    made = scene.Instantiate(level);
  }
  auto look = scene.Find("Look");
  const auto* renderer = look ? look->GetComponent<engine::SpriteRenderer>() : nullptr;
  engine::SpritePtr sprite = renderer ? renderer->sprite : nullptr;
  scene.Destroy(made);
  scene.Frame(0.01);
  return sprite;
}

TEST(LevelLooks, ThePlainTargetChangesWithTheStageAndTheOthersKeepTheirLook) {
  engine::Scene scene;
  engine::Ref<GameController> game;
  {
    engine::Scene::BuildScope scope(scene);
    game = scene.CreateObject("Game")->AddComponent<GameController>().ref<GameController>();
  }
  const auto& looks = scene::SceneLooks::Shared();
  std::set<const engine::Sprite*> plain;
  for (int stage = 0; stage < static_cast<int>(looks.plainTargets.size()); ++stage) {
    SCOPED_TRACE(stage);
    const engine::SpritePtr picture = TargetPicture(scene, *game, scene::OrdinaryLevel(0), stage);
    EXPECT_EQ(picture, looks.plainTargets[static_cast<size_t>(stage)].sprite);
    plain.insert(picture.get());
    EXPECT_EQ(TargetPicture(scene, *game, scene::OrdinaryLevel(3), stage), looks.targets[3].sprite)
        << "a special target looks the same in every stage";
  }
  EXPECT_EQ(plain.size(), looks.plainTargets.size()) << "a plain look of its own for every stage";
  EXPECT_EQ(looks.plainTargets[0].sprite, looks.targets[0].sprite)
      << "the first stage's is the log";
}

}  // namespace
