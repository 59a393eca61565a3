// What a frame of play costs: the built-in player plays the first levels,
// each frame's update and the building of its draw list (replayed onto a
// backend that only records, so no rasterizer is measured). Counters give the
// median and 95th percentile of single frames (the menu's frame: menu_bench).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "FreshSession.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RecordingBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const auto k = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

// A fresh session with the privacy terms accepted.
struct Game {
  Game() {
    Advance(0.5);
    Press("AcceptPrivacyButton");
    Advance(1);
  }
  void Press(const char* name) {
    if (auto button = engine::FindButton(fresh.session->scene(), name)) button->Click();
  }
  void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) Frame();
  }
  void Frame() {
    fresh.session->RunFrame();
    renderer.Render(fresh.session->scene());
  }

  FreshSession fresh{"spinbolt-game-bench"};
  engine::FrameRenderer renderer{std::make_unique<engine::RecordingBackend>()};
};

void TimeFrames(benchmark::State& state, Game& game) {
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = Clock::now();
    game.Frame();
    frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  state.counters["frame_median_us"] = Percentile(frames, 0.5);
  state.counters["frame_p95_us"] = Percentile(frames, 0.95);
}

void BM_AutoplayedFrame(benchmark::State& state) {
  Game game;
  game.Press("PlayButton");
  game.fresh.session->SetAutoplay(true);
  game.Advance(1);
  TimeFrames(state, game);
}
BENCHMARK(BM_AutoplayedFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
