#include "scene/StageLooks.h"

#include "game/GameController.h"
#include "scene/SceneLooks.h"

namespace scene {

namespace {

struct StageSet {
  std::vector<int> plains;    // into plainTargets: the log, the birch, ...
  std::vector<int> specials;  // into targets: the orange, the cheese, ...
};

// Each stage's own: its wood or stone and something of its world, and the
// specials spread over the run, as many as the stage has special slots.
const std::vector<StageSet>& Sets() {
  static const std::vector<StageSet> sets{{
      {{0, 6}, {1}},       // meadow: oak log, hay bale; the orange
      {{1, 7}, {5, 3}},    // sea: birch, sand dollar; the melon, the tyre
      {{2, 8}, {2, 8}},    // desert: cherry, sandstone; the cheese, the cookie
      {{3, 9}, {7}},       // forest: millstone, toadstool; the shield
      {{4, 10}, {6, 4}},   // volcano: charred log, basalt; the cog, the dartboard
      {{5, 11}, {9, 10}},  // frost: frosted pine, frozen pond; the planet, the doughnut
  }};
  return sets;
}

const StageSet& SetOf(int stage) {
  const auto& sets = Sets();
  const int n = static_cast<int>(sets.size());
  return sets[static_cast<size_t>(((stage % n) + n) % n)];
}

size_t Wrap(int value, size_t n) {
  const int m = static_cast<int>(n);
  return static_cast<size_t>(((value % m) + m) % m);
}

}  // namespace

int StageLookSetCount() {
  return static_cast<int>(Sets().size());
}

std::vector<LevelLook> PlanStageLooks(int stage, const std::vector<int>& sequence) {
  const StageSet& set = SetOf(stage);
  std::vector<LevelLook> plan;
  std::vector<bool> dealt(set.specials.size(), false);
  size_t plainSlots = 0, specialsDealt = 0;
  for (int value : sequence) {
    if (value == 0 || set.specials.empty()) {
      plan.push_back({true, set.plains[plainSlots++ % set.plains.size()]});
      continue;
    }
    // The drawn value picks the first; later ones take the next not yet dealt.
    if (specialsDealt++ % set.specials.size() == 0) dealt.assign(dealt.size(), false);
    size_t k = Wrap(value, set.specials.size());
    while (dealt[k]) k = (k + 1) % dealt.size();
    dealt[k] = true;
    plan.push_back({false, set.specials[k]});
  }
  return plan;
}

LevelLook LookOfPosition(int stage, const std::vector<int>& sequence, int position, int value) {
  if (position >= 0 && static_cast<size_t>(position) < sequence.size()) {
    return PlanStageLooks(stage, sequence)[static_cast<size_t>(position)];
  }
  return PlanStageLooks(stage, {value}).front();
}

const art::TargetArt& ArtOf(const LevelLook& look) {
  const auto& looks = SceneLooks::Shared();
  const auto& from = look.plain ? looks.plainTargets : looks.targets;
  return from[Wrap(look.index, from.size())];
}

const art::TargetArt& BossArtOf(int stage) {
  const auto& bosses = SceneLooks::Shared().bosses;
  return bosses[Wrap(stage, bosses.size())];
}

const art::TargetArt& ArtAtPosition(const GameController& game) {
  if (game.AtBossPosition()) return BossArtOf(game.curStageIndex);
  const int i = game.curLevelIndex;
  const int value = i >= 0 && static_cast<size_t>(i) < game.sequence.size()
                        ? game.sequence[static_cast<size_t>(i)]
                        : 0;
  return ArtOf(LookOfPosition(game.curStageIndex, game.sequence, i, value));
}

std::vector<LevelLook> LooksOfStage(int stage) {
  const StageSet& set = SetOf(stage);
  std::vector<LevelLook> all;
  for (int i : set.plains) all.push_back({true, i});
  for (int i : set.specials) all.push_back({false, i});
  return all;
}

}  // namespace scene
