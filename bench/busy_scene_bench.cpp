// The busy scene (busy/BusyScene.h) run by the rules another engine's build
// of it follows, so that the figures compare (README, Performance):
// kWarmUpFrames frames, then kMeasuredFrames timed; in a window each frame
// pumps the window's events, runs the game's 0.01 s, draws and presents, and
// is timed from one present to the next; a capped run sleeps to a deadline
// 10 ms after the last. Each run prints one JSON line with the same fields
// for every engine (null where a run has no such figure):
//
//   busy_scene_bench physics [ROUNDS]  update + physics, not drawn, beside
//                                      the same scene in raw Box2D (Floor.h),
//                                      taking turns; then their ratio
//   busy_scene_bench window            drawn in a window, as fast as it goes
//   busy_scene_bench capped            drawn in a window at 100 frames a second
//   busy_scene_bench empty             an empty screen at 100 frames a second
//   busy_scene_bench software          drawn by SDL's software renderer, no window
//
// Window runs need a display: xvfb-run -a -s "-screen 0 720x1280x24". The
// start is counted from $BENCH_LAUNCHED_NS (`date +%s%N` before the launch).
// A run of the busy scene whose tally is not kExpected fails.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "busy/BusyScene.h"
#include "busy/Floor.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using json = nlohmann::ordered_json;

double Micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const auto k = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / double(v.size());
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  }
  return 0;
}

// Milliseconds since $BENCH_LAUNCHED_NS, or null.
json SinceLaunch() {
  const char* launched = std::getenv("BENCH_LAUNCHED_NS");
  if (!launched || !*launched) return nullptr;
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  return double(now - std::atoll(launched)) / 1e6;
}

// What a run measured, kept for its JSON line.
struct Figures {
  std::vector<double> stepMicros;    // update + physics of the frames that ran a step
  std::vector<double> frameMillis;   // present to present (not drawn: frame to frame)
  std::optional<busy::Tally> tally;  // null for the empty screen
  json start = nullptr;
  double cpuSeconds = 0, wallSeconds = 0;

  json Line(const char* engine, const char* run, bool presented) const {
    const auto orNull = [](bool has, double value) { return has ? json(value) : json(nullptr); };
    json line{{"scene", tally ? "busy" : "empty"},
              {"engine", engine},
              {"run", run},
              {"warmup", busy::kWarmUpFrames},
              {"frames", busy::kMeasuredFrames},
              {"step_us_median", orNull(!stepMicros.empty(), Percentile(stepMicros, 0.5))},
              {"step_us_p95", orNull(!stepMicros.empty(), Percentile(stepMicros, 0.95))},
              {"step_us_mean", orNull(!stepMicros.empty(), Mean(stepMicros))},
              {"frame_ms_median", orNull(presented, Percentile(frameMillis, 0.5))},
              {"frame_ms_p95", orNull(presented, Percentile(frameMillis, 0.95))},
              {"fps", orNull(presented, double(frameMillis.size()) / wallSeconds)},
              {"cpu_percent", 100 * cpuSeconds / wallSeconds},
              {"start_ms", start},
              {"peak_rss_mb", PeakResidentMegabytes()}};
    if (tally) {
      line.update({{"launched", tally->launched},
                   {"converted", tally->converted},
                   {"destroyed", tally->destroyedOnHit},
                   {"left_top", tally->leftTop},
                   {"in_flight", tally->inFlight},
                   {"stuck", tally->stuck}});
    }
    return line;
  }
};

// Runs kFrames frames of `update` (true when it ran a physics step) and
// `draw`, and times the measured ones.
Figures RunFrames(const std::function<bool()>& update, const std::function<void()>& draw,
                  bool capped) {
  Figures figures;
  const auto period = std::chrono::milliseconds(10);
  Clock::time_point deadline = Clock::now(), measuredFrom, lastPresent;
  double cpuFrom = 0;
  for (int frame = 0; frame < busy::kFrames; ++frame) {
    const bool measured = frame >= busy::kWarmUpFrames;
    if (frame == busy::kWarmUpFrames) {
      measuredFrom = Clock::now();
      cpuFrom = CpuSeconds();
    }
    const auto begin = Clock::now();
    const bool stepped = update();
    if (measured && stepped) figures.stepMicros.push_back(Micros(Clock::now() - begin));
    draw();
    const auto presented = Clock::now();
    if (frame == 0) figures.start = SinceLaunch();
    if (measured) figures.frameMillis.push_back(Micros(presented - lastPresent) / 1000);
    lastPresent = presented;
    if (!capped) continue;
    deadline += period;
    if (deadline > presented) {
      SDL_Delay(static_cast<uint32_t>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - presented).count()));
    } else {
      deadline = presented;
    }
  }
  figures.wallSeconds = std::chrono::duration<double>(Clock::now() - measuredFrom).count();
  figures.cpuSeconds = CpuSeconds() - cpuFrom;
  return figures;
}

bool Check(const busy::Tally& tally) {
  if (tally == busy::kExpected) return true;
  std::fprintf(stderr, "the busy scene went wrong: its tally is not the expected one\n");
  return false;
}

void Print(const json& line) {
  std::printf("%s\n", line.dump().c_str());
  std::fflush(stdout);
}

// The scene's update and physics, not drawn.
Figures SceneSteps() {
  engine::Scene scene(1);
  const busy::Tally& tally = busy::Build(scene, false);
  Figures figures = RunFrames(
      [&] {
        const long steps = tally.steps;
        scene.Frame(busy::kFrameSeconds);
        return tally.steps != steps;
      },
      [] {}, false);
  figures.tally = tally;
  return figures;
}

Figures FloorSteps() {
  busy::Floor floor;
  Figures figures = RunFrames(
      [&] {
        const long steps = floor.tally().steps;
        floor.Frame();
        return floor.tally().steps != steps;
      },
      [] {}, false);
  figures.tally = floor.tally();
  return figures;
}

int Physics(int rounds) {
  std::vector<double> ratios;
  bool ok = true;
  for (int round = 0; round < rounds; ++round) {
    // Taking turns at going first.
    std::optional<Figures> scene, floor;
    if (round % 2 == 0) scene = SceneSteps();
    floor = FloorSteps();
    if (!scene) scene = SceneSteps();
    Print(scene->Line("spinbolt", "physics", false));
    Print(floor->Line("box2d", "physics", false));
    ok = Check(*scene->tally) && ok;
    ratios.push_back(Percentile(scene->stepMicros, 0.5) / Percentile(floor->stepMicros, 0.5));
  }
  std::sort(ratios.begin(), ratios.end());
  Print({{"scene", "busy"},
         {"run", "physics"},
         {"ratio", "step_us_median spinbolt / box2d"},
         {"median", Percentile(ratios, 0.5)},
         {"min", ratios.front()},
         {"max", ratios.back()}});
  return ok ? 0 : 1;
}

int Software() {
  engine::Scene scene(1);
  const busy::Tally& tally = busy::Build(scene, true);
  engine::FrameRenderer renderer(engine::SdlBackend::Offscreen(720, 1280));
  Figures figures = RunFrames(
      [&] {
        const long steps = tally.steps;
        scene.Frame(busy::kFrameSeconds);
        return tally.steps != steps;
      },
      [&] { renderer.Render(scene); }, false);
  figures.tally = tally;
  Print(figures.Line("spinbolt", "software", true));
  return Check(tally) ? 0 : 1;
}

// The scene built as the game builds its own: the art painted on workers
// while the window and its renderer open.
int Window(const char* run, bool busyScene, bool capped) {
  engine::Scene scene(1);
  const busy::Tally* tally = nullptr;
  if (busyScene) {
    tally = &busy::Build(scene, true);
  } else {
    scene.CreateObject("Camera")->AddComponent<engine::Camera>().SetBackground(
        engine::Color::Rgb(0x1B2838));
  }
  engine::FrameRenderer::PaintAhead(scene);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "no video: %s (run under xvfb-run)\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("busy scene", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  Figures figures;
  {
    engine::FrameRenderer renderer(engine::SdlBackend::ForWindow(window));
    figures = RunFrames(
        [&] {
          for (SDL_Event e; SDL_PollEvent(&e);) {
          }
          const long steps = tally ? tally->steps : 0;
          scene.Frame(busy::kFrameSeconds);
          return tally && tally->steps != steps;
        },
        [&] { renderer.Render(scene); }, capped);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  if (tally) figures.tally = *tally;
  Print(figures.Line("spinbolt", run, true));
  return !tally || Check(*tally) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetEchoToStderr(false);
  const std::string run = argc > 1 ? argv[1] : "physics";
  if (run == "physics") return Physics(argc > 2 ? std::max(1, std::atoi(argv[2])) : 5);
  if (run == "window") return Window("window", true, false);
  if (run == "capped") return Window("capped", true, true);
  if (run == "empty") return Window("empty", false, true);
  if (run == "software") return Software();
  std::fprintf(stderr, "usage: busy_scene_bench [physics [ROUNDS]|window|capped|empty|software]\n");
  return 2;
}
