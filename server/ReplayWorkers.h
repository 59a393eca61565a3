#pragma once
// The replay workers of one process: each takes the oldest pending report
// from the store, plays its run again in a process of its own, and settles
// it there: ranked when the replay reaches the reported score on a run lost
// or finished, rejected with the reason (and a log line) otherwise. The
// queue is the store, so workers in any number of processes, on any number
// of machines, share it; a report whose worker died is taken again once its
// lease runs out, and one that never replays is rejected after a few takings.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "server/Settlements.h"
#include "server/Store.h"

namespace server {

struct ReplaySettings {
  // The server's own program, started with --replay-child by each worker.
  std::filesystem::path program;
  size_t workers = 2;
  // How long a report's request waits for its verdict before it answers "pending".
  std::chrono::milliseconds answerWithin{1000};
  // A replay that takes longer is stopped and the report taken again later.
  std::chrono::milliseconds timeout{30'000};
  // A taken report is another worker's again after this (its worker died).
  int64_t leaseMs = 60'000;
  // How often an idle worker looks for reports that other servers stored.
  std::chrono::milliseconds idle{500};
  // Takings after which a report whose replay never answers is rejected.
  int maxAttempts = 3;
};

class ReplayWorkers {
 public:
  using Clock = std::function<int64_t()>;  // milliseconds since 1970, UTC

  // Starts `settings.workers` workers; throws std::runtime_error without a program.
  ReplayWorkers(Store& store, Settlements& settlements, ReplaySettings settings, Clock clock);
  // Stops the workers; a report in the middle of its replay is taken again later.
  ~ReplayWorkers();
  ReplayWorkers(const ReplayWorkers&) = delete;
  ReplayWorkers& operator=(const ReplayWorkers&) = delete;

 private:
  void Work();
  // Takes one report and settles it; false when none waits.
  bool SettleOne(class ReplayProcess& process);

  Store& store_;
  Settlements& settlements_;
  ReplaySettings settings_;
  Clock clock_;
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> threads_;
};

}  // namespace server
