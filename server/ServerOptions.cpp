/*
 * Turns the command line into a ServerOptions. Most options are bound straight to fields of the
 * caller's struct, so the values it holds beforehand are the defaults. The listen address, the
 * data folder and the verify wait go through local variables instead, because they have to be
 * converted, and are copied back only after parsing succeeds. CLI11 checks ranges, existing files
 * and options that need or exclude each other; the listen address is checked by hand afterwards.
 */
#include "server/ServerOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "server/ReplayProcess.h"

namespace server {

namespace {

// "HOST:PORT", the port from 0 (any free one) to 65535.
bool SplitListen(const std::string& text, std::string& host, int& port) {
  // The last colon parts the host from the port, so an IPv6 address keeps its own colons:
  // "[::1]:8080" gives "::1" and 8080.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  const char* begin = text.data() + colon + 1;
  const char* end = text.data() + text.size();
  // from_chars takes no leading space or plus sign, and `at == end` refuses trailing text, so
  // "80x" fails; a number too large for an int comes back as an error. `host` and `port` may
  // already be changed when the result is false.
  const auto [at, error] = std::from_chars(begin, end, port);
  return begin != end && error == std::errc() && at == end && port >= 0 && port <= 65535;
}

CLI::Validator PostgresAddress() {
  return CLI::Validator(
      [](const std::string& url) {
        // An empty string from a validator means the value passes; other text is the error
        // message. rfind with position 0 tests only the start of the url.
        return url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0
                   ? std::string()
                   : std::string("a postgresql:// address");
      },
      "", "URL");
}

}  // namespace

std::optional<int> ParseServerOptions(int argc, char** argv, ServerOptions& o) {
  CLI::App cli{"spinbolt-server: Spinbolt's page, remote configuration, sign-in and leaderboard."};
  cli.set_version_flag("--version", std::string("spinbolt-server ") + SPINBOLT_VERSION);
  // Built from the struct's host and port, so that the help shows the real default and leaving the
  // option out parses back to the same values.
  std::string listen = o.host + ":" + std::to_string(o.port);
  ServerSetup& s = o.setup;
  std::string dataDir = s.store.dataDir.string();
  cli.add_option("--listen", listen, "Address and port to listen on (port 0: any free one)")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  auto* data = cli.add_option("--data", dataDir, "Folder of the SQLite store")
                   ->type_name("DIR")
                   ->capture_default_str();
  // Refused together with --data, which is why that option's pointer is kept above.
  cli.add_option("--database", s.store.databaseUrl, "A PostgreSQL store instead")
      ->type_name("postgresql://...")
      ->excludes(data)
      ->check(PostgresAddress());
  cli.add_option("--read-database", s.store.boardReadUrl,
                 "A read replica of the PostgreSQL store, for the leaderboard's reads")
      ->type_name("postgresql://...")
      ->needs("--database")
      ->check(PostgresAddress());
  cli.add_option("--site", s.site, "Folder of the page to serve (the browser build's site)")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--config", s.config, "The remote configuration document (JSON) to serve")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  auto* cert = cli.add_option("--tls-cert", s.tlsCert, "Serve HTTPS with this PEM certificate")
                   ->type_name("FILE")
                   ->check(CLI::ExistingFile);
  auto* key = cli.add_option("--tls-key", s.tlsKey, "... and this PEM key")
                  ->type_name("FILE")
                  ->check(CLI::ExistingFile);
  // Each needs the other, so a certificate without its key, or a key alone, already stops at the
  // command line.
  cert->needs(key);
  key->needs(cert);
  cli.add_flag("--lan", o.lan,
               "Listen on every address of this machine (the --listen port) and print the "
               "address a phone should open");
  cli.add_option("--threads", s.threads, "Request threads")
      ->capture_default_str()
      ->check(CLI::Range(1, 1024));
  cli.add_option("--db-connections", s.store.maxSessions, "Connections to the store at most")
      ->capture_default_str()
      ->check(CLI::Range(1, 1024));
  cli.add_option("--trusted-proxy", s.trustedProxy,
                 "The load balancer's address: its X-Forwarded-For names the client")
      ->type_name("ADDRESS");
  cli.add_option("--address-rate", s.limits.requestsPerSecondPerAddress,
                 "Requests a second from one address")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  cli.add_option("--players-per-hour", s.limits.playersPerHourPerAddress,
                 "New players an hour from one address")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  cli.add_option("--reports-per-hour", s.limits.reports.count,
                 "Score reports an hour from one player")
      ->capture_default_str()
      ->check(CLI::Range(1, 1'000'000));
  cli.add_option("--top-rows-ms", s.limits.topRowsLifeMs,
                 "How long the best rows of a board are served from memory (0: never); a "
                 "score another server accepted shows after at most this")
      ->capture_default_str()
      ->check(CLI::Range(0, 60'000));
  cli.add_option("--replay-workers", s.replays.workers,
                 "Processes that replay reported runs side by side (0: none here, for servers "
                 "whose workers run elsewhere)")
      ->capture_default_str()
      ->check(CLI::Range(0, 256));
  cli.add_option("--replay-queue", s.limits.reports.waiting,
                 "Reports that may wait for their replay; past it a report is answered 503")
      ->capture_default_str()
      ->check(CLI::Range(1, 1'000'000));
  auto verifyWaitMs = static_cast<int>(s.replays.answerWithin.count());
  cli.add_option("--verify-wait-ms", verifyWaitMs,
                 "How long a report's request waits for its replay before it answers pending")
      ->capture_default_str()
      ->check(CLI::Range(0, 10'000));
  cli.add_flag("--worker", o.worker,
               "Only replay the reports waiting in the store (--data or --database), serving "
               "nothing: more replay workers on this or another machine");
  cli.add_flag(ReplayProcess::kChildFlag, o.replayChild,
               "Internal: replay the recordings sent on standard input (what a worker starts)")
      ->group("Internal");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version also arrive here as exceptions, with exit code 0; a real parse error
    // becomes 2, whatever code CLI11 gave it.
    const int code = cli.exit(e);  // prints the help or the error
    return code == 0 ? 0 : 2;
  }
  if (!SplitListen(listen, o.host, o.port)) {
    std::cerr << "--listen: expected HOST:PORT, got \"" << listen << "\"\n";
    return 2;
  }
  if (o.lan) o.host = "0.0.0.0";
  s.store.dataDir = dataDir;
  s.replays.answerWithin = std::chrono::milliseconds(verifyWaitMs);
  return std::nullopt;
}

}  // namespace server
