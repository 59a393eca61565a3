// stages.json: any text is read without harm, and a file read without a
// fault gives stages that a run can play.
#include "Harness.h"
#include "scene/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  std::vector<std::string> faults;
  const auto stages = scene::ReadStages(fuzz::Text(data, size), faults);
  if (!faults.empty()) return 0;
  for (const LevelPreference& stage : stages) {
    const size_t levels = static_cast<size_t>(stage.SimpleLevelCount);
    for (const auto* list : {&stage.ArrowInSimpleLevel, &stage.CoinInSimpleLevel, &stage.TargetAnim,
                             &stage.ObstaclessInSimpleLevel, &stage.TargetTypes}) {
      if (list->size() < levels) __builtin_trap();
    }
    for (size_t i = 0; i < levels; ++i) {
      if (stage.ArrowInSimpleLevel[i] <= 3) __builtin_trap();  // an empty quiver
    }
    if (stage.ArrowInBossleLevel <= 0) __builtin_trap();
  }
  return 0;
}
