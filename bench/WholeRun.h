#pragma once
// The built-in player's whole run (six stages, to the end of the game) with
// `seed`, recorded as the game records it: what the service spends most on
// to check, for the benchmarks of replays.
#include <memory>
#include <string>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "services/RunRecorder.h"

inline std::string WholeRun(unsigned long long seed) {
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
