// The busy scene (see busy/BusyScene.h) over its 2200 frames: update and
// physics alone, drawn by the software renderer, and drawn in a window (when
// there is a display: run it under xvfb-run). Each run checks the scene's
// tally; the counters give the median and 95th percentile of the frames
// that ran a physics step, the start (building the scene up to its first
// drawn frame; opening the window comes on top) and the resident memory.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "busy/BusyScene.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/desktop/SdlBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const auto k = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

std::string Describe(const busy::Tally& t) {
  return "launched " + std::to_string(t.launched) + ", converted " + std::to_string(t.converted) +
         ", destroyed on hit " + std::to_string(t.destroyedOnHit) + ", left the top " +
         std::to_string(t.leftTop) + ", in flight " + std::to_string(t.inFlight) + ", stuck " +
         std::to_string(t.stuck) + ", steps " + std::to_string(t.steps);
}

// Times of every frame and of the frames that ran a step, over all runs.
struct FrameTimes {
  std::vector<double> stepFrames, allFrames, starts;
  void Report(benchmark::State& state) const {
    state.counters["step_median_us"] = Percentile(stepFrames, 0.5);
    state.counters["step_p95_us"] = Percentile(stepFrames, 0.95);
    state.counters["frame_median_us"] = Percentile(allFrames, 0.5);
    state.counters["frame_p95_us"] = Percentile(allFrames, 0.95);
    state.counters["start_ms"] = Percentile(starts, 0.5) / 1000;
    state.counters["rss_MB"] = ResidentMegabytes();
  }
};

// Runs the scene's frames, each one timed from its update to `draw`'s end.
template <class Draw>
void Run(benchmark::State& state, bool drawn, Draw&& draw) {
  engine::Log::SetEchoToStderr(false);
  FrameTimes times;
  for (auto _ : state) {
    const auto begin = Clock::now();
    engine::Scene scene(1);
    const busy::Tally& tally = busy::Build(scene, drawn);
    double total = 0;
    for (int frame = 0; frame < busy::kFrames; ++frame) {
      const long steps = tally.steps;
      const auto start = Clock::now();
      scene.Frame(busy::kFrameSeconds);
      draw(scene);
      const double spent = Micros(Clock::now() - start);
      total += spent;
      if (frame == 0) times.starts.push_back(Micros(Clock::now() - begin));
      times.allFrames.push_back(spent);
      if (tally.steps != steps) times.stepFrames.push_back(spent);
    }
    state.SetIterationTime(total / 1e6);
    if (!(tally == busy::kExpected)) {
      state.SkipWithError(("the scene went wrong: " + Describe(tally)).c_str());
      return;
    }
  }
  times.Report(state);
}

void BM_BusySceneUpdateAndPhysics(benchmark::State& state) {
  Run(state, false, [](engine::Scene&) {});
}
BENCHMARK(BM_BusySceneUpdateAndPhysics)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BusySceneSoftwareDrawn720x1280(benchmark::State& state) {
  engine::FrameRenderer renderer(engine::SdlBackend::Offscreen(720, 1280));
  Run(state, true, [&](engine::Scene& scene) { renderer.Render(scene); });
}
BENCHMARK(BM_BusySceneSoftwareDrawn720x1280)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BusySceneWindow(benchmark::State& state) {
  const char* display = SDL_getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 720x1280x24\"");
    return;
  }
  const auto begin = Clock::now();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window =
      SDL_CreateWindow("busy scene", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                       SDL_WINDOW_ALLOW_HIGHDPI);
  {
    engine::FrameRenderer renderer(engine::SdlBackend::ForWindow(window));
    state.counters["window_ms"] = Micros(Clock::now() - begin) / 1000;
    Run(state, true, [&](engine::Scene& scene) { renderer.Render(scene); });
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BusySceneWindow)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
