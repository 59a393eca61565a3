// Load on spinbolt-server, on loopback only: N concurrent clients read the
// leaderboard (each around a random player) and report scores (a random
// player's, from 0 to 1599: most do not raise the player's best, as in
// play) for a bounded time, on SQLite or PostgreSQL; then the rank of
// players among a million. A timed command, not a test:
//   server_load_bench [--database postgresql://...] [--clients 64] [--seconds 10]
//                     [--players 10000] [--reports 0.1] [--million] [--db-connections 64]
// prints requests a second and the p50 / p99 of each kind of request.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "server/PostgresSession.h"
#include "server/ScoreBuckets.h"
#include "server/Secrets.h"
#include "server/SpinboltServer.h"
#include "server/SqliteSession.h"
#include "server/Week.h"

namespace {

using Clock = std::chrono::steady_clock;

// The token is kept here in plain form because the store is given only its hash, while each score
// report has to send the token itself.
struct Seeded {
  std::string id, token;
};

struct Options {
  std::string database;
  int clients = 64;
  double seconds = 10;
  int players = 10'000;
  double reportShare = 0.1;  // of the requests
  bool million = false;
  // A cap shared by all clients, not one for each; no option sets it, and reaching it ends the
  // load before the seconds are up.
  long maxRequests = 5'000'000;
  int connections = 64;  // to the store
};

// Players made through the store, as the API would make them, each with a best.
std::vector<Seeded> Seed(server::Store& store, int players, int64_t now) {
  std::vector<Seeded> seeded;
  // A fixed seed gives the same scores, 0 to 1499, on each run; the ids and tokens still differ.
  std::mt19937 random(1);
  for (int i = 0; i < players; ++i) {
    Seeded player{server::RandomHex(server::kPlayerIdBytes),
                  server::RandomHex(server::kTokenBytes)};
    store.CreatePlayer(
        {player.id, server::Sha256Hex(player.token), "Bench " + std::to_string(i), "en", now});
    // Submitted as already accepted, so the player has a best without a replay.
    store.Submit({player.id, server::RandomHex(16), static_cast<int>(random() % 1500), "", now,
                  server::WeekOf(now)},
                 server::ReportStatus::Accepted, {});
    seeded.push_back(player);
  }
  return seeded;
}

// A million players with bests, made inside the database in one go.
constexpr const char* kMillionSqlite = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)
INSERT INTO players (id, token_hash, name, language, created_at)
  SELECT printf('%024x', i), printf('%064x', i), 'Many ' || i, 'en', 0 FROM n;
INSERT INTO bests (period, player_id, score, earliness)
  SELECT 0, id, (CAST(substr(name, 6) AS INTEGER) * 7919) % 1500, -CAST(substr(name, 6) AS INTEGER)
  FROM players WHERE name LIKE 'Many %';
)";
// The same rows as for SQLite: ids are i in hex, padded to 24 digits, and scores step by 7919
// modulo 1500 (i = 1 gives 419, i = 2 gives 838, i = 4 gives 176). The two share no factor, so
// each score gets 666 or 667 players. The cast to bigint is needed because i * 7919 passes the
// 32-bit limit from i = 271,182.
constexpr const char* kMillionPostgres = R"(
INSERT INTO players (id, token_hash, name, language, created_at)
  SELECT lpad(to_hex(i), 24, '0'), lpad(to_hex(i), 64, '0'), 'Many ' || i, 'en', 0
  FROM generate_series(1, 1000000) AS i;
INSERT INTO bests (period, player_id, score, earliness)
  SELECT 0, lpad(to_hex(i), 24, '0'), (i::bigint * 7919) % 1500, -i FROM generate_series(1, 1000000) AS i;
)";
// Then, on both, the players of each score and each run of scores.
constexpr const char* kCountTheBoard = R"(
DELETE FROM score_counts WHERE period = 0;
INSERT INTO score_counts (period, score, players)
  SELECT period, score, count(*) FROM bests WHERE period = 0 GROUP BY period, score;
DELETE FROM score_buckets WHERE period = 0;
INSERT INTO score_buckets (period, bucket, players)
  SELECT period, score / )" SCORE_BUCKET R"(, sum(players) FROM score_counts WHERE period = 0
  GROUP BY period, score / )" SCORE_BUCKET R"(;
)";

// One client's results, or the sum of them all. A failed request is counted by status but leaves
// no time.
struct Timings {
  std::vector<double> read, report;  // milliseconds
  std::map<int, long> failed;        // by status; 0: no answer
};

// Takes a copy, since it sorts, and picks the value at index share * size: of 10 values, 0.5 gives
// index 5, the sixth smallest. A share of 1.0 would point past the end, so the index is held to
// the last one, which is the maximum.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

// The rate divides by the wall time of the whole load, so the rates of reads and reports add up to
// all the requests answered with 200.
void Print(const char* what, const std::vector<double>& ms, double seconds) {
  std::printf("  %-22s %9zu requests  %9.0f /s  p50 %6.2f ms  p99 %6.2f ms\n", what, ms.size(),
              ms.size() / seconds, Percentile(ms, 0.50), Percentile(ms, 0.99));
}

// Each client waits for its answer before it sends again, so a slower server is also asked less
// often: the load is set by the number of clients, not by a rate.
Timings Load(int port, const std::vector<Seeded>& players, const Options& o) {
  // Sized before the threads start, so each client's reference to its own slot stays valid and
  // needs no lock; only `sent` is shared while they run.
  std::vector<Timings> each(static_cast<size_t>(o.clients));
  std::atomic<long> sent{0};
  const auto end = Clock::now() + std::chrono::duration<double>(o.seconds);
  std::vector<std::thread> clients;
  for (int c = 0; c < o.clients; ++c) {
    clients.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      // Without this, small writes may be held back to be joined with later ones, and that wait
      // would show in the times.
      client.set_tcp_nodelay(true);
      client.set_read_timeout(10);
      // A seed for each client: they differ from one another, yet each repeats its draws on the
      // next run.
      std::mt19937 random(static_cast<unsigned>(c) + 100);
      std::uniform_real_distribution<double> share(0, 1);
      Timings& mine = each[static_cast<size_t>(c)];
      // The time is checked only between requests, so one begun just before the end still
      // finishes. `sent++` yields the count before its own request, which keeps the total within
      // maxRequests.
      while (Clock::now() < end && sent++ < o.maxRequests) {
        // Needs at least one player, or the remainder divides by zero; the range check on
        // --players sees to that.
        const Seeded& player = players[random() % players.size()];
        const auto start = Clock::now();
        const bool report = share(random) < o.reportShare;
        httplib::Result answer =
            report ? client.Post("/v1/scores",
                                 nlohmann::json{{"player", player.id},
                                                {"token", player.token},
                                                {"score", static_cast<int>(random() % 1600)},
                                                {"run", server::RandomHex(16)}}
                                     .dump(),
                                 "application/json")
                   : client.Get(("/v1/leaderboard?limit=50&around=" + player.id).c_str());
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Left out of the times, so that quick refusals and timeouts do not shift the percentiles.
        if (!answer || answer->status != 200) {
          ++mine.failed[answer ? answer->status : 0];
          continue;
        }
        (report ? mine.report : mine.read).push_back(ms);
      }
    });
  }
  // The slots may be read only once their threads have ended.
  for (auto& client : clients) client.join();
  Timings all;
  for (const Timings& t : each) {
    all.read.insert(all.read.end(), t.read.begin(), t.read.end());
    all.report.insert(all.report.end(), t.report.begin(), t.report.end());
    for (const auto& [status, count] : t.failed) all.failed[status] += count;
  }
  return all;
}

std::unique_ptr<server::SqlSession> Session(const server::StoreAddress& address) {
  if (address.databaseUrl.empty()) {
    return std::make_unique<server::SqliteSession>(address.dataDir / server::kSqliteFileName, 60000,
                                                   std::make_shared<std::mutex>());
  }
  return std::make_unique<server::PostgresSession>(address.databaseUrl, 600000);
}

// The rank of random players among the million: the store's board query
// alone, and the whole request over HTTP.
void RankAmongAMillion(server::SpinboltServer& spinbolt, const server::StoreAddress& address,
                       int port) {
  const auto seeding = Clock::now();
  auto session = Session(address);
  // Written through a session of its own, past the store, while the server is up.
  session->ExecuteScript(address.databaseUrl.empty() ? kMillionSqlite : kMillionPostgres);
  // Those inserts fill only players and bests, so the counts of period 0 are made anew from bests,
  // which also takes in the players seeded earlier.
  session->ExecuteScript(kCountTheBoard);
  // PostgreSQL plans by table statistics, which may not yet reflect a million new rows.
  if (!address.databaseUrl.empty()) session->ExecuteScript("ANALYZE");
  std::printf("  a million players seeded in %.1f s\n",
              std::chrono::duration<double>(Clock::now() - seeding).count());
  std::mt19937 random(3);
  std::vector<double> store, http;
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  char id[32];
  for (int i = 0; i < 2000; ++i) {
    // The remainder is 0 to 999,999, so adding 1 gives exactly the seeded ids; 255 becomes 22
    // zeros and "ff". The 24 digits and the closing zero fit the buffer.
    std::snprintf(id, sizeof id, "%024x", static_cast<unsigned>(random() % 1'000'000 + 1));
    auto start = Clock::now();
    const server::Board board = spinbolt.store().Leaderboard(0, std::string(id), 50, 5);
    store.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!board.player) std::printf("  no row for %s\n", id);
    // Asks for the same player right after the store's query, so the database may already have the
    // rows in memory.
    start = Clock::now();
    const auto answer = client.Get((std::string("/v1/leaderboard?limit=50&around=") + id).c_str());
    http.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!answer || answer->status != 200) std::printf("  request failed\n");
  }
  std::printf("  rank among a million, the store's query: p50 %.2f ms  p99 %.2f ms  max %.2f ms\n",
              Percentile(store, 0.5), Percentile(store, 0.99), Percentile(store, 1.0));
  std::printf("  rank among a million, over HTTP:         p50 %.2f ms  p99 %.2f ms  max %.2f ms\n",
              Percentile(http, 0.5), Percentile(http, 0.99), Percentile(http, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App cli{"Load on spinbolt-server over loopback"};
  cli.add_option("--database", o.database,
                 "PostgreSQL store (default: SQLite in a temporary folder)");
  cli.add_option("--clients", o.clients)->check(CLI::Range(1, 1024));
  cli.add_option("--seconds", o.seconds)->check(CLI::Range(0.1, 600.0));
  cli.add_option("--players", o.players)->check(CLI::Range(1, 1'000'000));
  cli.add_option("--reports", o.reportShare, "Share of the requests that report a score")
      ->check(CLI::Range(0.0, 1.0));
  cli.add_flag("--million", o.million, "Then the rank among a million players");
  cli.add_option("--db-connections", o.connections, "Connections to the store")
      ->check(CLI::Range(1, 256));
  CLI11_PARSE(cli, argc, argv);

  // The random suffix keeps runs at the same time out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("spinbolt-load-" + server::RandomHex(4));
  // The store's and the requests' load: the scores are random, ranked as reported.
  server::ServerSetup setup;
  setup.verifier = std::make_shared<server::RankAsReported>();
  setup.replays.workers = 0;
  setup.store.dataDir = folder;
  setup.store.databaseUrl = o.database;
  setup.store.maxSessions = static_cast<size_t>(o.connections);
  // Each client keeps its connection open throughout, so there is a thread for each and eight to
  // spare: 64 clients give 72.
  setup.threads = static_cast<size_t>(o.clients) + 8;
  // All the clients come from one address, so a limit per address would count them as one.
  setup.limits.requestsPerSecondPerAddress = 1e9;
  setup.limits.reports.count = 1'000'000'000;
  // Turns to 1 on an exception; requests that fail are only printed.
  int status = 0;
  try {
    server::SpinboltServer spinbolt(setup);
    // Port 0 lets the system choose a free port; the clients need the number returned.
    const int port = spinbolt.Bind("127.0.0.1", 0);
    std::thread serving([&] { spinbolt.Run(); });
    // An exception in here must not skip the stop and join below: destroying a thread that was not
    // joined ends the process.
    try {
      std::printf("%s store, %d clients, %.0f s, %d players, %.0f%% reports\n",
                  std::string(spinbolt.store().kind()).c_str(), o.clients, o.seconds, o.players,
                  100 * o.reportShare);
      // Done before the clock starts, so seeding does not count in the rates.
      const auto players = Seed(spinbolt.store(), o.players, server::SystemClock());
      const auto start = Clock::now();
      const Timings timings = Load(port, players, o);
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      Print("leaderboard reads", timings.read, seconds);
      Print("score reports", timings.report, seconds);
      for (const auto& [status, count] : timings.failed) {
        std::printf("  failed: %ld with status %d\n", count, status);
      }
      // Comes last, because the added million would change the board that the load reads.
      if (o.million) RankAmongAMillion(spinbolt, setup.store, port);
    } catch (const std::exception& e) {
      std::cerr << "server_load_bench: " << e.what() << "\n";
      status = 1;
    }
    // Stop comes before join, since the thread is still inside Run.
    spinbolt.Stop();
    serving.join();
  } catch (const std::exception& e) {
    std::cerr << "server_load_bench: " << e.what() << "\n";
    status = 1;
  }
  // The server is destroyed by now, so its SQLite file is no longer in use. With --database, the
  // rows stay in that database.
  std::filesystem::remove_all(folder);
  return status;
}
