// Spinbolt in the browser. The page passes its address's parameters as the
// command line (?seed=5&ads=nofill reads as --seed 5 --ads nofill). The game
// runs on the page's animation frames. Only a test build of the page
// (SPINBOLT_PAGE_DRIVER) has the driver: spinbolt_run() is its entry, and
// with ?driver or ?script its commands alone move the game's time; a
// released page takes no script, whatever its command line says.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/web/WebGame.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/web/AnimationFrames.h"
#include "engine/web/FetchHttpClient.h"
#include "engine/web/LocalStorage.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebDevice.h"
#include "engine/web/WebGLBackend.h"

// The page's shell (index.html) hears of a failure to start.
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

std::unique_ptr<app::WebGame>& Game() {
  static std::unique_ptr<app::WebGame> game;
  return game;
}

}  // namespace

#ifdef SPINBOLT_PAGE_DRIVER
constexpr bool kPageDriver = true;

extern "C" EMSCRIPTEN_KEEPALIVE const char* spinbolt_run(const char* line) {
  static std::string result;
  result =
      Game() ? Game()->Run(line ? line : "") : R"({"lines":[],"error":"the game has not started"})";
  return result.c_str();
}
#else
constexpr bool kPageDriver = false;
#endif

int main(int argc, char** argv) {
  app::AppOptions options;
  if (auto exit = app::ParseOptions(argc, argv, options)) {
    spinbolt_page_failed("The page's address has options the game does not know.");
    return *exit;
  }
  if (!kPageDriver) options.script.clear();
  SetUpWebPlatform(options);
  auto backend = engine::WebGLBackend::ForCanvas(kCanvas);
  if (!backend) {
    spinbolt_page_failed(
        "Spinbolt needs WebGL, which this browser does not offer. Try another browser, or turn "
        "on hardware acceleration in this one's settings.");
    return 1;
  }
  engine::Audio::SetBackend(engine::WebAudio::Open());
  auto hooks = app::ChooseScene(options);
  if (!hooks) {
    spinbolt_page_failed("The game's data files are damaged; it cannot start.");
    return 1;
  }
  Game() = std::make_unique<app::WebGame>(options, kCanvas, std::move(backend), std::move(hooks));
  engine::RunOnAnimationFrames([](double seconds) { Game()->Frame(seconds); });
  return 0;
}
