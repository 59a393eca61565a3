/*
 * Plain data whose JSON keys are the member names themselves, so a renamed field no longer finds
 * its value in the file.
 */
#pragma once
// The tuning of one stage of a run, read from assets/stages.json.
#include <nlohmann/json.hpp>
#include <vector>

struct LevelPreference {
  int SimpleLevelCount = 0;
  int ArrowInBossleLevel = 0;
  std::vector<int> TargetAnim;
  std::vector<int> ArrowInSimpleLevel;
  std::vector<int> CoinInSimpleLevel;
  std::vector<int> ObstaclessInSimpleLevel;
  std::vector<int> TargetTypes;
  int SpecialLevelCount = 0;
  int SpLevelShowdCount = 0;
};

// A key absent from the JSON takes its value from a default-constructed LevelPreference: 0 for a
// number, an empty list for a vector. A value of the wrong type still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelPreference, SimpleLevelCount,
                                                ArrowInBossleLevel, TargetAnim, ArrowInSimpleLevel,
                                                CoinInSimpleLevel, ObstaclessInSimpleLevel,
                                                TargetTypes, SpecialLevelCount, SpLevelShowdCount)
