// Spinbolt: fire arrows into a turning target without hitting the ones
// already stuck in it. The desktop's entry: a window, or headless under a script.
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/desktop/Hosts.h"
#include "engine/desktop/CurlHttpClient.h"
#include "engine/desktop/DataDir.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/SqliteStorage.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

// The desktop's own services: preferences in the data directory, the
// desktop opener for addresses (only in the window: a headless run notes the
// address and launches nothing), HTTP on curl.
void SetUpDesktopPlatform(const app::AppOptions& options) {
  namespace fs = std::filesystem;
  const fs::path dir =
      options.dataDir.empty() ? engine::DefaultDataDir() : fs::path(options.dataDir);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) engine::Log::Error("data directory " + dir.string() + ": " + ec.message());
  engine::Platform::SetPrefs(std::make_unique<engine::Preferences>(
      engine::SqliteStorage::Open(dir / engine::kPreferencesFileName)));

  std::unique_ptr<engine::HeadlessDevice> device;
  if (options.headless) {
    device = std::make_unique<engine::HeadlessDevice>();
  } else {
    device = std::make_unique<engine::DesktopDevice>();
  }
  device->SetLanguageOverride(options.systemLanguage);
  device->SetOffline(options.offline);
  engine::Platform::SetDevice(std::move(device));
  engine::Platform::SetHttp(std::make_unique<engine::CurlHttpClient>());
}

}  // namespace

int main(int argc, char** argv) {
  app::AppOptions options;
  if (auto exit = app::ParseOptions(argc, argv, options)) return *exit;
  SetUpDesktopPlatform(options);
  app::SetUpPlatform(options);
  auto hooks = app::ChooseScene(options);
  if (!hooks) return 1;
  return options.headless ? app::RunHeadless(options, std::move(hooks))
                          : app::RunWindow(options, std::move(hooks));
}
