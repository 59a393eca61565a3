// The game's options from outside: a command line, or the page's address,
// whose parameters the page hands on as a command line (page.js). Any
// options are parsed without harm; those taken set up the platform, pick a
// language the game has, and put no raw outside byte in a log line.
//
// Input: a first byte that picks the form, then arguments split at NUL
// bytes (a command line) or an address's query ("seed=5&offline").
#include <iostream>
#include <sstream>
#include <vector>

#include "Harness.h"
#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "common/Languages.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/WallClock.h"

namespace {

std::vector<std::string> Split(std::string_view text, char at) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(at, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// As page.js makes its command line from the address's parameters (already
// decoded by the browser, so any byte may stand in a value).
std::vector<std::string> PageArguments(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> params;
  for (const std::string& pair : Split(query, '&')) {
    const size_t equals = pair.find('=');
    params.emplace_back(pair.substr(0, equals),
                        equals == std::string::npos ? "" : pair.substr(equals + 1));
  }
  auto find = [&](const char* name) -> const std::string* {
    for (const auto& [key, value] : params)
      if (key == name) return &value;
    return nullptr;
  };
  std::vector<std::string> args;
  for (const char* name :
       {"seed", "system-language", "config-url", "ads", "signin", "clock-offset"}) {
    if (const std::string* value = find(name))
      args.insert(args.end(), {std::string("--") + name, *value});
  }
  for (const char* flag : {"offline", "demo"}) {
    if (find(flag)) args.push_back(std::string("--") + flag);
  }
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  static const bool silenced = [] {
    static std::ostringstream sink;
    std::cout.rdbuf(sink.rdbuf());
    std::cerr.rdbuf(sink.rdbuf());
    return true;
  }();
  (void)silenced;
  if (size == 0) return 0;
  const std::string text = fuzz::Text(data + 1, size - 1);
  std::vector<std::string> args = data[0] % 2 ? PageArguments(text) : Split(text, '\0');
  args.insert(args.begin(), "spinbolt");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  app::AppOptions options;
  fuzz::TrapOnRawLogBytes guard;
  if (app::ParseOptions(static_cast<int>(args.size()), argv.data(), options)) return 0;
  app::SetUpPlatform(options);
  engine::HeadlessDevice device;
  device.SetLanguageOverride(options.systemLanguage);
  const int language = LanguageIndexFor(device.SystemLanguage());
  if (language < 0 || language >= LanguageCount()) __builtin_trap();
  engine::WallClock::SetOffsetSeconds(0);
  return 0;
}
