// What the service spends to check a score: a whole run (six stages, played
// to the end of the game by the built-in player) recorded, then played again
// with no window, sound device or art, as the service plays a reported run.
// CPU time a replay; its inverse is the replays a second one core gives.
#include <benchmark/benchmark.h>

#include "WholeRun.h"
#include "app/Replay.h"

namespace {

void BM_ReplayWholeRun(benchmark::State& state) {
  const std::string recording = WholeRun(static_cast<unsigned long long>(state.range(0)));
  app::ReplayOutcome outcome;
  for (auto _ : state) {
    outcome = app::ReplayRecording(recording);
    benchmark::DoNotOptimize(outcome.points);
  }
  if (!outcome.agrees || outcome.end != run_recording::RunEnd::Finished) {
    state.SkipWithError(("the whole run does not replay: " + outcome.reason).c_str());
    return;
  }
  state.counters["recording_bytes"] = static_cast<double>(recording.size());
  state.counters["run_frames"] = static_cast<double>(outcome.frames);
  state.counters["points"] = outcome.points;
}
BENCHMARK(BM_ReplayWholeRun)
    ->Arg(11)
    ->Arg(5)
    ->Arg(23)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
