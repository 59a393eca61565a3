// Spinbolt in the browser. The page passes its address's parameters as the
// command line (?seed=5&ads=nofill reads as --seed 5 --ads nofill). The game
// runs on the page's animation frames; with ?driver or ?script the driver's
// commands alone move its time, as in a headless run, and every frame is
// still drawn. spinbolt_run() is the driver's entry for the page's script.
#include <emscripten/emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "app/GameScene.h"
#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/render/FrameRenderer.h"
#include "engine/web/AnimationFrames.h"
#include "engine/web/FetchHttpClient.h"
#include "engine/web/LocalStorage.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebDevice.h"
#include "engine/web/WebGLBackend.h"
#include "engine/web/WebInput.h"

// The page's shell (index.html) hears of the start and of a failure to start.
EM_JS(void, spinbolt_page_started, (double milliseconds), {
  if (Module.onGameStarted) Module.onGameStarted(milliseconds);
});
EM_JS(void, spinbolt_page_failed, (const char* message), {
  if (Module.onGameFailed) Module.onGameFailed(UTF8ToString(message));
});

namespace {

constexpr const char* kCanvas = "#canvas";

// The browser's own services, then those every target shares.
void SetUpWebPlatform(const app::AppOptions& options) {
  engine::SetAssetsDir("/assets");
  engine::Platform::SetPrefs(std::make_unique<engine::Preferences>(engine::LocalStorage::Open()));
  auto device = std::make_unique<engine::WebDevice>();
  device->SetLanguageOverride(options.systemLanguage);
  device->SetOffline(options.offline);
  engine::Platform::SetDevice(std::move(device));
  engine::Platform::SetHttp(std::make_unique<engine::FetchHttpClient>());
  app::SetUpPlatform(options);
}

// Everything the page keeps between its animation frames.
class WebGame {
 public:
  WebGame(const app::AppOptions& options, std::unique_ptr<engine::RenderBackend> backend,
          std::unique_ptr<app::SceneHooks> hooks)
      : renderer_(std::move(backend)),
        session_(options, std::move(hooks)),
        input_(kCanvas, [this](engine::Vec2 at) { return Backend().OutputToLogical(at); }),
        host_(session_, {}, [this] { return renderer_.Capture(session_.scene()); }),
        driver_(host_, out_),
        driven_(!options.script.empty()) {}

  void Frame(double seconds) {
    TakeInput();
    if (!driven_) session_.Step(seconds);
    renderer_.Render(session_.scene());
    if (!started_) {
      started_ = true;
      const double now = emscripten_get_now();
      engine::Log::Info("first frame drawn " + std::to_string(static_cast<long>(now)) +
                        " ms after the page's start");
      spinbolt_page_started(now);
    }
  }

  // One driver command: {"lines": [output...]}, with "error" when it failed.
  // The page's taps since the last frame reach the command's first frame.
  std::string Run(const std::string& line) {
    TakeInput();
    out_.str("");
    std::string error;
    const bool ok = driver_.RunLine(line, error);
    nlohmann::json result{{"lines", nlohmann::json::array()}};
    std::istringstream lines(out_.str());
    for (std::string output; std::getline(lines, output);) result["lines"].push_back(output);
    if (!ok) {
      engine::Log::Error("script: " + error);
      result["error"] = error;
    }
    return result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

 private:
  void TakeInput() {
    engine::Scene& scene = session_.scene();
    if (input_.Apply(scene.input(), session_.hooks().DefaultTapPoint()).hidden) {
      session_.hooks().OnFocusLost(scene);
    }
  }

  engine::WebGLBackend& Backend() {
    return static_cast<engine::WebGLBackend&>(*renderer_.backend());
  }

  engine::FrameRenderer renderer_;
  app::GameSession session_;
  engine::WebInput input_;
  std::ostringstream out_;
  app::SessionHost host_;
  app::ScriptDriver driver_;
  bool driven_;
  bool started_ = false;
};

std::unique_ptr<WebGame>& Game() {
  static std::unique_ptr<WebGame> game;
  return game;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* spinbolt_run(const char* line) {
  static std::string result;
  result =
      Game() ? Game()->Run(line ? line : "") : R"({"lines":[],"error":"the game has not started"})";
  return result.c_str();
}

int main(int argc, char** argv) {
  app::AppOptions options;
  if (auto exit = app::ParseOptions(argc, argv, options)) {
    spinbolt_page_failed("The page's address has options the game does not know.");
    return *exit;
  }
  SetUpWebPlatform(options);
  auto backend = engine::WebGLBackend::ForCanvas(kCanvas);
  if (!backend) {
    spinbolt_page_failed(
        "Spinbolt needs WebGL, which this browser does not offer. Try another browser, or turn "
        "on hardware acceleration in this one's settings.");
    return 1;
  }
  engine::Audio::SetBackend(engine::WebAudio::Open());
  std::unique_ptr<app::SceneHooks> hooks;
  if (options.demo) {
    hooks = std::make_unique<app::DemoScene>();
  } else {
    hooks = std::make_unique<app::GameScene>();
  }
  Game() = std::make_unique<WebGame>(options, std::move(backend), std::move(hooks));
  engine::RunOnAnimationFrames([](double seconds) { Game()->Frame(seconds); });
  return 0;
}
