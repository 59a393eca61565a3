// The busy scene (busy/BusyScene.h) in the browser: its 2200 frames run once
// as fast as they go without drawing (update and physics, as
// busy_scene_bench times them natively), then once more drawn on WebGL, one
// frame an animation frame, each timed from its update to the end of its
// drawing. The page (busy.html) receives the figures, in microseconds.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "busy/BusyScene.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/web/AnimationFrames.h"
#include "engine/web/WebGLBackend.h"

EM_JS(void, spinbolt_bench_done, (const char* results), {
  if (Module.onResults) Module.onResults(JSON.parse(UTF8ToString(results)));
});

namespace {

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const auto k = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

nlohmann::json Figures(const std::vector<double>& frames, const busy::Tally& tally) {
  double total = 0;
  for (double frame : frames) total += frame;
  return {{"mean_us", total / static_cast<double>(frames.size())},
          {"median_us", Percentile(frames, 0.5)},
          {"p95_us", Percentile(frames, 0.95)},
          {"tally_as_expected", tally == busy::kExpected}};
}

nlohmann::json UpdateAndPhysics() {
  engine::Scene scene(1);
  const busy::Tally& tally = busy::Build(scene, false);
  std::vector<double> frames;
  for (int frame = 0; frame < busy::kFrames; ++frame) {
    const double start = emscripten_get_now();
    scene.Frame(busy::kFrameSeconds);
    frames.push_back((emscripten_get_now() - start) * 1000);
  }
  return Figures(frames, tally);
}

// The drawn run, one frame an animation frame.
struct DrawnRun {
  engine::Scene scene{1};
  const busy::Tally& tally = busy::Build(scene, true);
  engine::FrameRenderer renderer;
  std::vector<double> frames;
  nlohmann::json results;

  explicit DrawnRun(std::unique_ptr<engine::RenderBackend> backend)
      : renderer(std::move(backend)) {}

  void Frame() {
    if (frames.size() == busy::kFrames) return;
    const double start = emscripten_get_now();
    scene.Frame(busy::kFrameSeconds);
    renderer.Render(scene);
    frames.push_back((emscripten_get_now() - start) * 1000);
    if (frames.size() < busy::kFrames) return;
    results["drawn_webgl"] = Figures(frames, tally);
    spinbolt_bench_done(results.dump().c_str());
  }
};

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  auto backend = engine::WebGLBackend::ForCanvas("#canvas");
  if (!backend) {
    spinbolt_bench_done(R"({"error":"no WebGL"})");
    return 1;
  }
  auto* run = new DrawnRun(std::move(backend));  // lives as long as the page
  run->results["update_and_physics"] = UpdateAndPhysics();
  engine::RunOnAnimationFrames([run](double) { run->Frame(); });
  return 0;
}
