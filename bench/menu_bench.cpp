// What a frame of the game's main menu costs while the player looks at it:
// the update alone, and the update with the frame's draw list built and
// replayed on a backend that only records (text runs are looked up or made,
// nothing is rasterised by a video backend).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RecordingBackend.h"
#include "engine/ui/UIDriver.h"

namespace {

class MenuFixture {
 public:
  explicit MenuFixture(const char* language) {
    engine::Log::SetEchoToStderr(false);
    dir_ = std::filesystem::temp_directory_path() / "spinbolt-menu-bench";
    std::filesystem::remove_all(dir_);
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dir_.string();
    options.seed = 5;
    options.offline = true;
    options.systemLanguage = language;
    app::SetUpPlatform(options);
    session_ = std::make_unique<app::GameSession>(options, std::make_unique<app::GameScene>());
    const engine::FrameRunner frame = [this] { session_->RunFrame(); };
    engine::PressButton(session_->scene(), "AcceptPrivacyButton", frame);
    for (int i = 0; i < 300; ++i) frame();  // the menu has settled
  }
  ~MenuFixture() {
    session_.reset();
    std::filesystem::remove_all(dir_);
  }

  app::GameSession& session() { return *session_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<app::GameSession> session_;
};

void BM_MenuFrameUpdate(benchmark::State& state) {
  MenuFixture menu("en");
  for (auto _ : state) menu.session().RunFrame();
}
BENCHMARK(BM_MenuFrameUpdate)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_MenuFrameUpdateAndDrawList(benchmark::State& state, const char* language) {
  MenuFixture menu(language);
  engine::FrameRenderer renderer(std::make_unique<engine::RecordingBackend>(1.5f));
  renderer.Render(menu.session().scene());
  for (auto _ : state) {
    menu.session().RunFrame();
    renderer.Render(menu.session().scene());
  }
}
BENCHMARK_CAPTURE(BM_MenuFrameUpdateAndDrawList, en, "en")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MenuFrameUpdateAndDrawList, ru, "ru")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
