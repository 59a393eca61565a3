// Which target a run's levels show: every stage its own plain looks and
// specials, varied within the stage and spread over the run, by the
// stage's generated sequence alone.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/RunStages.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameController.h"
#include "scene/GameData.h"
#include "scene/LevelTemplates.h"
#include "scene/SceneLooks.h"
#include "scene/StageLooks.h"

namespace {

// The picture of the target of a level made from `level` at a run's position.
engine::SpritePtr TargetPicture(engine::Scene& scene, GameController& game,
                                const engine::Template& level, int stage, int position) {
  game.curStageIndex = stage;
  game.curLevelIndex = position;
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

class LevelLooks : public ::testing::Test {
 protected:
  LevelLooks() {
    engine::Scene::BuildScope scope(scene);
    game = scene.CreateObject("Game")->AddComponent<GameController>().ref<GameController>();
    game->levelPreferences = scene::LoadStages();
  }
  // Every stage's sequence of a run, as the game flow draws them.
  std::vector<std::vector<int>> Run() {
    std::vector<std::vector<int>> run;
    for (const auto& stage : game->levelPreferences) {
      run.push_back(game->Generator(stage.TargetTypes, stage.SpecialLevelCount));
    }
    return run;
  }
  static std::string Name(const scene::LevelLook& look) { return scene::ArtOf(look).name; }

  engine::Scene scene{5};
  engine::Ref<GameController> game;
};

TEST_F(LevelLooks, ALevelShowsTheLookItsPositionHasInTheStage) {
  ASSERT_GT(game->StageCount(), 0);
  const auto run = Run();
  for (int stage = 0; stage < game->StageCount(); ++stage) {
    game->sequence = run[static_cast<size_t>(stage)];
    const auto plan = scene::PlanStageLooks(stage, game->sequence);
    ASSERT_EQ(plan.size(), game->sequence.size());
    for (size_t i = 0; i < plan.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << ", position " << i);
      const int value = game->sequence[i];
      EXPECT_EQ(plan[i].plain, value == 0);
      EXPECT_EQ(
          TargetPicture(scene, *game, scene::OrdinaryLevel(value), stage, static_cast<int>(i)),
          scene::ArtOf(plan[i]).sprite);
    }
  }
}

TEST_F(LevelLooks, EveryStageVariesItsOwnLooksAndARunShowsEverySpecialOnce) {
  std::map<std::string, int> stageOf;  // a look, and the stage that showed it
  for (unsigned seed = 1; seed <= 40; ++seed) {
    scene.random().Seed(seed);
    const auto run = Run();
    std::set<std::string> specials;
    for (int stage = 0; stage < game->StageCount(); ++stage) {
      const auto plan = scene::PlanStageLooks(stage, run[static_cast<size_t>(stage)]);
      std::map<std::string, int> plainShown;
      int plainSlots = 0;
      for (const auto& look : plan) {
        const std::string name = Name(look);
        const auto [at, fresh] = stageOf.emplace(name, stage);
        EXPECT_EQ(at->second, stage) << name << " shows in two stages";
        if (look.plain) {
          ++plainShown[name];
          ++plainSlots;
        } else {
          EXPECT_TRUE(specials.insert(name).second) << name << " twice in one run, seed " << seed;
        }
      }
      EXPECT_GE(plainShown.size(), 2u) << "stage " << stage << " shows one plain target";
      for (const auto& [name, count] : plainShown) {
        EXPECT_LE(count * 2, plainSlots + 1) << name << " fills stage " << stage;
      }
    }
  }
  // Over the runs, every special look of every stage came up.
  for (int stage = 0; stage < game->StageCount(); ++stage) {
    for (const auto& look : scene::LooksOfStage(stage)) {
      EXPECT_TRUE(stageOf.count(Name(look)))
          << Name(look) << " of stage " << stage << " never shows";
    }
  }
}

TEST_F(LevelLooks, TheDrawnValueDecidesWhichSpecialComesFirst) {
  // Stage 2 has two special slots and two specials: either may come first.
  std::set<std::string> firsts;
  for (int value = 2; value <= 9; ++value) {
    const auto plan = scene::PlanStageLooks(2, {0, value, 0, value + 1});
    ASSERT_FALSE(plan[1].plain);
    EXPECT_NE(Name(plan[1]), Name(plan[3])) << "a stage deals its specials out";
    firsts.insert(Name(plan[1]));
  }
  EXPECT_EQ(firsts.size(), 2u);
}

}  // namespace
