/*
 * Reads the command line with CLI11 straight into the caller's AppOptions. Each option is bound to
 * a field, so one that is not given leaves the field's default in place. The single-option checks
 * run inside parse, while the rule that joins two options is tested after it, once both values are
 * known.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

#include "engine/platform/Http.h"
#include "engine/platform/WallClock.h"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& o) {
  CLI::App cli{"Spinbolt: fire arrows into a turning target without hitting the ones stuck in it."};
  cli.set_version_flag("--version", std::string("spinbolt ") + SPINBOLT_VERSION);
  cli.add_flag("--headless", o.headless, "Run without a window or sound device (needs --script)");
  cli.add_option("--script", o.script, "Run the commands of FILE ('-' for standard input)")
      ->type_name("FILE");
  cli.add_option("--data-dir", o.dataDir, "Where progress is stored")->type_name("DIR");
  // The field is an optional, so `--seed 0` is a seed like another, while leaving the option out
  // stays distinguishable.
  cli.add_option("--seed", o.seed, "Seed of the random source; a seed repeats a run exactly");
  cli.add_option("--system-language", o.systemLanguage,
                 "Device language code (en, de, es, ru, uk, fr, ...)")
      ->type_name("CODE");
  cli.add_option("--config-url", o.configUrl, "Address of the remote configuration")
      ->type_name("URL");
  cli.add_option("--server", o.serverUrl,
                 "Address of the game's server (spinbolt-server): sign-in, leaderboard and "
                 "the remote configuration")
      ->type_name("URL")
      ->check(CLI::Validator(
          [](const std::string& url) {
            // A CLI11 validator answers with an empty string to accept; other text is the error
            // shown to the user.
            return engine::IsWebAddress(url) ? std::string() : std::string("an http(s) address");
          },
          "", "URL"));
  cli.add_flag("--offline", o.offline, "No internet: every request fails at once");
  cli.add_option("--ads", o.ads, "How the stand-in advertising network answers")
      ->check(CLI::IsMember({"fill", "nofill", "slow"}));
  cli.add_option("--signin", o.signin,
                 "Sign in with the stand-in, answering so (even with --server)")
      ->check(CLI::IsMember({"ok", "fail"}));
  cli.add_option("--clock-offset", o.clockOffsetSeconds,
                 "Move the wall clock this many seconds (gift, rate prompt)")
      ->type_name("SECONDS")
      ->check(CLI::Validator(
          [](const std::string& text) {
            double seconds = 0;
            const bool number = CLI::detail::lexical_cast(text, seconds);
            // Text that is no number is refused here as well, and so is NaN, for which `<=` is
            // false.
            if (number && std::abs(seconds) <= engine::WallClock::kMaxOffsetSeconds)
              return std::string();
            return "the clock moves at most " +
                   std::to_string(static_cast<long long>(engine::WallClock::kMaxOffsetSeconds)) +
                   " seconds (a hundred years) either way";
          },
          "", "SECONDS"));
  cli.add_flag("--demo", o.demo, "Show the engine's demonstration scene instead of the game");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = cli.exit(e);  // prints help, the version or the error
    // CLI11 throws for --help and --version too, and exit gives 0 for those. Its various error
    // codes are folded into 2.
    return code == 0 ? 0 : 2;
  }
  // An empty file name given to --script counts as no script.
  if (o.headless && o.script.empty()) {
    std::cerr << "--headless needs --script FILE (use '-' to read commands from standard input)\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
