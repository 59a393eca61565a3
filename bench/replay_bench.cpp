// What the service spends to check a score: a whole run (six stages, played
// to the end of the game by the built-in player) recorded, then played again
// with no window, sound device or art, as the service plays a reported run.
// CPU time a replay; its inverse is the replays a second one core gives.
#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "app/Replay.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "services/RunRecorder.h"

namespace {

// The built-in player's whole run with `seed`, recorded once the game has ended.
std::string WholeRun(unsigned long long seed) {
  engine::Log::SetEchoToStderr(false);
  app::AppOptions options;
  options.seed = seed;
  options.offline = true;
  app::SetUpPlatform(options);
  engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
  engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);
  app::GameSession session(options, std::make_unique<app::GameScene>());
  session.Advance(1);
  if (auto play = engine::FindButton(session.scene(), "PlayButton")) play->Click();
  session.SetAutoplay(true);
  constexpr long kLongest = 20 * 60 * 100;  // frames
  for (long frame = 0; frame < kLongest; ++frame) {
    session.RunFrame();
    if (RunRecorder::EndNow() == run_recording::RunEnd::Finished) break;
  }
  return RunRecorder::instance->Recording();
}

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
