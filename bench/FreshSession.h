#pragma once
// A game session for the benchmarks, as the headless game runs it: a data
// directory of its own (removed afterwards), seed 11, offline, advertisements
// that never fill, and the log kept off standard error.
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "engine/platform/Log.h"

struct FreshSession {
  explicit FreshSession(const std::string& name)
      : dir(std::filesystem::temp_directory_path() / name) {
    engine::Log::SetEchoToStderr(false);
    std::filesystem::remove_all(dir);
    options.dataDir = dir.string();
    options.seed = 11;
    options.offline = true;
    options.ads = "nofill";
    app::SetUpPlatform(options);
    session = std::make_unique<app::GameSession>(options, std::make_unique<app::GameScene>());
  }
  ~FreshSession() {
    session.reset();
    std::filesystem::remove_all(dir);
  }
  FreshSession(const FreshSession&) = delete;
  FreshSession& operator=(const FreshSession&) = delete;

  std::filesystem::path dir;
  app::AppOptions options;
  std::unique_ptr<app::GameSession> session;
};
