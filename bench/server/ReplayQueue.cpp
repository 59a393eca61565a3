// The replay queue under a burst, on loopback only: a bounded burst of score
// reports, each with the recording of a whole run (the built-in player's,
// six stages), sent at once by N clients to a server in this process with
// its replay workers, on SQLite or PostgreSQL; leaderboard reads go on
// beside it, and before it for comparison. A timed command, not a test:
//   replay_queue_bench [--database postgresql://...] [--reports 200] [--clients 32]
//                      [--workers 4] [--queue 100] [--readers 4] [--seconds 120]
// prints the answers (accepted, pending, 503 past the queue's cap), the time
// from a report's arrival to its verdict (p50 / p99, from the store), the
// replays a second, the workers' CPU a replay, and the reads' p50 / p99.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "WholeRun.h"
#include "server/PostgresSession.h"
#include "server/Secrets.h"
#include "server/SpinboltServer.h"
#include "server/SqliteSession.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

struct Options {
  std::string database;
  int reports = 200;
  int clients = 32;
  size_t workers = 4;
  int queue = 100;
  int readers = 4;
  double seconds = 120;  // at most, for the burst and its replays
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

double CpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Leaderboard reads by `readers` clients until `stop`; each one's milliseconds.
std::vector<double> Read(int port, int readers, const std::atomic<bool>& stop) {
  std::vector<std::vector<double>> each(static_cast<size_t>(readers));
  std::vector<std::thread> threads;
  for (auto& times : each) {
    threads.emplace_back([&, port] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      while (!stop) {
        const auto start = Clock::now();
        const auto answer = client.Get("/v1/leaderboard?limit=50");
        if (answer && answer->status == 200) {
          times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  std::vector<double> all;
  for (const auto& times : each) all.insert(all.end(), times.begin(), times.end());
  return all;
}

std::unique_ptr<server::SqlSession> Session(const Options& o, const std::filesystem::path& sqlite) {
  if (o.database.empty()) {
    return std::make_unique<server::SqliteSession>(sqlite, 5000, std::make_shared<std::mutex>());
  }
  return std::make_unique<server::PostgresSession>(o.database, 5000);
}

// The last report in the store before the burst: a database used before
// holds the reports of earlier bursts.
int64_t LastReport(server::SqlSession& session) {
  return session.Query("SELECT coalesce(max(id), 0) FROM reports", {}).at(0).Int(0);
}

// Every report's milliseconds from its arrival to its verdict, and how many
// still wait, of the reports after `after`.
std::pair<std::vector<double>, int64_t> Verdicts(server::SqlSession& session, int64_t after) {
  std::vector<double> times;
  for (const auto& row : session.Query(
           "SELECT settled_at - received_at FROM reports WHERE status <> 1 AND id > $1", {after})) {
    times.push_back(static_cast<double>(row.Int(0)));
  }
  const int64_t waiting =
      session.Query("SELECT count(*) FROM reports WHERE status = 1 AND id > $1", {after})
          .at(0)
          .Int(0);
  return {times, waiting};
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App cli{"The replay queue of spinbolt-server under a burst of reports, on loopback"};
  cli.add_option("--database", o.database, "A PostgreSQL store (default: SQLite in /tmp)");
  cli.add_option("--reports", o.reports, "Reports in the burst")->check(CLI::Range(1, 10'000));
  cli.add_option("--clients", o.clients, "Clients sending them")->check(CLI::Range(1, 256));
  cli.add_option("--workers", o.workers, "Replay workers")->check(CLI::Range(1, 64));
  cli.add_option("--queue", o.queue, "Reports that may wait")->check(CLI::Range(1, 100'000));
  cli.add_option("--readers", o.readers, "Clients reading the board")->check(CLI::Range(0, 64));
  cli.add_option("--seconds", o.seconds, "Time limit")->check(CLI::Range(1.0, 600.0));
  CLI11_PARSE(cli, argc, argv);

  const std::string recording = WholeRun(11);
  std::istringstream endLine(recording.substr(recording.rfind("\nend ") + 5));
  long frames = 0;
  std::string how;
  int points = 0;
  endLine >> frames >> how >> points;
  std::printf("a whole run: %zu bytes, %ld frames, %s with %d points\n", recording.size(), frames,
              how.c_str(), points);

  const auto folder =
      std::filesystem::temp_directory_path() / ("spinbolt-queue-" + server::RandomHex(4));
  server::ServerSetup setup;
  setup.store.dataDir = folder;
  setup.store.databaseUrl = o.database;
  setup.threads = static_cast<size_t>(o.clients + o.readers) + 8;
  setup.limits.requestsPerSecondPerAddress = 1e9;
  setup.limits.playersPerHourPerAddress = 1e9;
  setup.limits.reports.count = 1'000'000;
  setup.limits.reports.waiting = o.queue;
  setup.replays.program = SPINBOLT_SERVER_BINARY;
  setup.replays.workers = o.workers;
  int status = 0;
  try {
    const double childrenBefore = CpuSeconds(RUSAGE_CHILDREN);
    auto spinbolt = std::make_unique<server::SpinboltServer>(setup);
    const int port = spinbolt->Bind("127.0.0.1", 0);
    std::thread serving([&] { spinbolt->Run(); });
    httplib::Client client("127.0.0.1", port);
    while (!client.Get("/v1/health")) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto store = Session(o, folder / server::kSqliteFileName);
    const int64_t before = LastReport(*store);
    std::vector<json> players;
    for (int i = 0; i < o.reports; ++i) {
      players.push_back(json::parse(client.Post("/v1/players", "{}", "application/json")->body));
    }

    std::atomic<bool> stop{false};
    std::vector<double> quiet;
    std::thread quietReads([&] { quiet = Read(port, o.readers, stop); });
    std::this_thread::sleep_for(std::chrono::seconds(2));
    stop = true;
    quietReads.join();

    stop = false;
    std::vector<double> busy;
    std::thread busyReads([&] { busy = Read(port, o.readers, stop); });
    std::map<int, int> answers;  // status -> count
    std::mutex mutex;
    std::atomic<int> next{0};
    const auto burst = Clock::now();
    std::vector<std::thread> senders;
    for (int c = 0; c < o.clients; ++c) {
      senders.emplace_back([&] {
        httplib::Client own("127.0.0.1", port);
        own.set_read_timeout(60);
        for (int i; (i = next++) < o.reports;) {
          const json& player = players[static_cast<size_t>(i)];
          const json report = {{"player", player["id"]},
                               {"token", player["token"]},
                               {"score", points},
                               {"run", server::RandomHex(16)},
                               {"recording", recording}};
          const auto answer = own.Post("/v1/scores", report.dump(), "application/json");
          std::lock_guard lock(mutex);
          ++answers[answer ? answer->status : 0];
        }
      });
    }
    for (auto& sender : senders) sender.join();
    const double sent = std::chrono::duration<double>(Clock::now() - burst).count();
    // The replays of what waits go on after the burst's answers.
    const auto deadline = burst + std::chrono::duration<double>(o.seconds);
    auto verdicts = Verdicts(*store, before);
    while (verdicts.second > 0 && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      verdicts = Verdicts(*store, before);
    }
    const double settled = std::chrono::duration<double>(Clock::now() - burst).count();
    stop = true;
    busyReads.join();
    spinbolt->Stop();
    serving.join();
    spinbolt.reset();  // the workers' processes end, and their CPU is counted
    const double childCpu = CpuSeconds(RUSAGE_CHILDREN) - childrenBefore;

    const auto& times = verdicts.first;
    std::printf("%s, %zu workers, a queue of %d: %d reports from %d clients, sent in %.2f s\n",
                o.database.empty() ? "sqlite" : "postgresql", o.workers, o.queue, o.reports,
                o.clients, sent);
    for (const auto& [code, count] : answers) std::printf("  answered %d: %d\n", code, count);
    std::printf("  settled %zu (%lld still waiting) in %.2f s: %.1f replays a second\n",
                times.size(), static_cast<long long>(verdicts.second), settled,
                static_cast<double>(times.size()) / settled);
    std::printf("  arrival to verdict: p50 %.0f ms, p99 %.0f ms, at most %.0f ms\n",
                Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1.0));
    std::printf("  the workers' processes: %.3f s of CPU a replay\n",
                times.empty() ? 0.0 : childCpu / static_cast<double>(times.size()));
    if (o.readers > 0) {
      std::printf(
          "  board reads, %d clients: quiet p50 %.2f ms p99 %.2f ms (%zu); "
          "in the burst p50 %.2f ms p99 %.2f ms (%zu)\n",
          o.readers, Percentile(quiet, 0.5), Percentile(quiet, 0.99), quiet.size(),
          Percentile(busy, 0.5), Percentile(busy, 0.99), busy.size());
    }
    double load[3] = {};
    if (getloadavg(load, 3) > 0) std::printf("  load average %.1f\n", load[0]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "replay_queue_bench: %s\n", e.what());
    status = 1;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}
