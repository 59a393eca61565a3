// What a long play costs in memory: the built-in player plays whole runs one
// after another in one process, offline, pressing Play Again at the end of
// each, as a player who never closes the game would. It prints the heap in
// use and the resident memory at levels 1,000 and 6,000 (and reports both as
// counters); over that span the heap should stay flat. A benchmark run by
// hand (several minutes): build/release/soak_bench.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "FreshSession.h"
#include "common/SingletonObj.h"
#include "engine/ui/UIDriver.h"
#include "game/GameController.h"

namespace {

constexpr int kFirstMeasure = 1000;
constexpr int kLastMeasure = 6000;

// Every block the program holds, small ones and those malloc maps on their own.
double HeapMegabytes() {
  const auto info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// One session playing run after run; counts every level completed.
class LongPlay {
 public:
  LongPlay() {
    Advance(50);
    Press("AcceptPrivacyButton");
    Advance(50);
    Press("PlayButton");
    fresh_.session->SetAutoplay(true);
  }

  // Plays on until `levels` levels have been completed in all.
  void PlayUntil(int levels) {
    while (levels_ < levels) {
      Advance(100);
      Press("PlayAgainButton");
    }
  }
  int levels() const { return levels_; }

 private:
  void Advance(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  void Step() {
    fresh_.session->RunFrame();
    Count();
  }
  void Count() {
    const GameController* game = SingletonObj<GameController>::Instance();
    const int count = game ? game->countLevel : 0;
    // A new run counts from zero again.
    levels_ += count >= lastCount_ ? count - lastCount_ : count;
    lastCount_ = count;
  }
  // As the driver's `press`: a button that is not there is not pressed.
  void Press(const char* name) {
    engine::PressButton(fresh_.session->scene(), name, [this] { Step(); });
  }

  FreshSession fresh_{"spinbolt-soak-bench"};
  int levels_ = 0, lastCount_ = 0;
};

void BM_MemoryOverALongPlay(benchmark::State& state) {
  for (auto _ : state) {
    LongPlay play;
    double heap[2] = {}, resident[2] = {};
    int at = 0;
    for (const int levels : {kFirstMeasure, kLastMeasure}) {
      play.PlayUntil(levels);
      heap[at] = HeapMegabytes();
      resident[at] = ResidentMegabytes();
      std::printf("level %d: heap in use %.1f MB, resident %.1f MB\n", play.levels(), heap[at],
                  resident[at]);
      std::fflush(stdout);
      ++at;
    }
    state.counters["heap_1000_MB"] = heap[0];
    state.counters["heap_6000_MB"] = heap[1];
    state.counters["heap_growth_per_level_B"] =
        (heap[1] - heap[0]) * 1e6 / (kLastMeasure - kFirstMeasure);
    state.counters["resident_6000_MB"] = resident[1];
  }
}
BENCHMARK(BM_MemoryOverALongPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
