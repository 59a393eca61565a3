/*
 * Builds the whole game for a test without a window and steps it by hand: the constructor prepares
 * the platform and then the session, and Run, Runner and Press all move the game on through the
 * session's RunFrame.
 */
#include "app/HeadlessGame.h"

#include "app/GameScene.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"

namespace app {

HeadlessGame::HeadlessGame(const std::string& language, unsigned long long seed, bool consented,
                           const std::function<void(engine::Preferences&)>& stored) {
  AppOptions options;
  options.seed = seed;
  options.offline = true;
  options.systemLanguage = language;
  SetUpPlatform(options);
  engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
  if (consented) engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);
  // Runs after the consent is written, so it can overwrite that too, and before the session
  // exists.
  if (stored) stored(engine::Platform::prefs());
  auto device = std::make_unique<engine::HeadlessDevice>([](const std::string&) { return true; });
  device->SetLanguageOverride(language);
  engine::Platform::SetDevice(std::move(device));
  session_ = std::make_unique<GameSession>(options, std::make_unique<GameScene>());
}

HeadlessGame::~HeadlessGame() {
  // The session goes first, while the device is still set.
  session_.reset();
  engine::Platform::SetDevice(nullptr);
}

void HeadlessGame::Run(double seconds) {
  // The added half rounds to the nearest frame: 0.29 * 100 falls just below 29 in floating point
  // and would otherwise lose a frame.
  for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) session_->RunFrame();
}

engine::FrameRunner HeadlessGame::Runner() {
  return [this] { session_->RunFrame(); };
}

std::string HeadlessGame::Press(const std::string& name) {
  return engine::PressButton(scene(), name, Runner());
}

}  // namespace app
