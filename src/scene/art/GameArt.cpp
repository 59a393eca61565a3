#include "scene/art/GameArt.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace art {
namespace {

// Runs independent drawing jobs on a few threads: every job writes its own slot.
void RunAll(const std::vector<std::function<void()>>& jobs) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
  };
  const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 16u) - 1;
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
}

}  // namespace

GameArt GameArt::Make() {
  GameArt art;
  std::vector<std::function<void()>> jobs;
  // The slowest jobs first, so that no thread is left with a big one at the end.
  for (int i = 0; i < kBossLookCount; ++i)
    jobs.push_back([&art, i] { art.bosses[i] = MakeBoss(i); });
  for (int i = 0; i < kTargetLookCount; ++i) {
    jobs.push_back([&art, i] { art.targets[i] = MakeTarget(i); });
  }
  for (int i = 0; i < kCrossbowCount; ++i) {
    jobs.push_back([&art, i] {
      art.crossbows[i] = MakeCrossbow(i);
      art.crossbowPreviews[i] = CrossbowPreview(i);
    });
  }
  for (int i = 0; i < kArrowTypeCount; ++i) {
    jobs.push_back([&art, i] {
      art.arrows[i] = MakeArrow(i);
      art.arrowPreviews[i] = ArrowPreview(i);
    });
  }
  for (int i = 0; i < kStageCount; ++i) jobs.push_back([&art, i] { art.stages[i] = MakeStage(i); });
  jobs.push_back([&art] {
    for (int i = 0; i < kCoinLookCount; ++i) art.coins[i] = MakeCoin(CoinLook(i));
    art.sparks = MakeSparks();
    art.arrowIcon = MakeArrowIcon();
  });
  RunAll(jobs);
  return art;
}

const GameArt& GameArt::Shared() {
  static const GameArt art = Make();
  return art;
}

}  // namespace art
