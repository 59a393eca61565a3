#pragma once
// The command line of the game.
#include <chrono>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  std::string script;  // a file, or "-" for standard input
  std::string dataDir;
  std::optional<unsigned long long> seed;
  std::string systemLanguage;
  std::string configUrl;
  std::string serverUrl;  // the game's own server; without it the stand-in signs in
  bool offline = false;
  std::string ads = "fill";  // fill | nofill | slow
  std::string signin;        // ok | fail: the stand-in, answering so; empty: not asked for
  double clockOffsetSeconds = 0;
  bool demo = false;
  int windowWidth = 450;
  int windowHeight = 800;
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

// Parses argv. Returns an exit code to stop with (0 after --help/--version,
// 2 on a bad command line), or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

}  // namespace app
