#pragma once
// Where a report's request and this process's replay workers meet. A
// request that stored a pending report wakes a worker and may wait a moment
// for the verdict, so that a run replayed quickly is answered at once; a
// worker that settles a report tells whoever waits for it. Only a few
// requests wait at a time, so replays never hold up the request threads:
// the others answer "pending" at once.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "server/ScoreVerifier.h"

namespace server {

class Settlements {
 public:
  struct Outcome {
    Verdict verdict;
    std::optional<int64_t> rank;  // once accepted
  };

  // `within`: how long a request waits (0: never, with no worker in this
  // process); `maxWaiting`: how many requests may wait at once.
  Settlements(std::chrono::milliseconds within, size_t maxWaiting);

  // For a request: a report was stored to wait for its replay.
  void Arrived();
  // Waits for `reportId`'s verdict; nothing when it did not come in time or
  // too many requests wait already.
  std::optional<Outcome> Await(int64_t reportId);

  // For a worker: `reportId` is settled.
  void Tell(int64_t reportId, const Outcome& outcome);
  // Waits for a report to arrive, at most `idle`; false once stopped.
  bool WaitForWork(std::chrono::milliseconds idle);
  void Stop();

 private:
  std::chrono::milliseconds within_;
  size_t maxWaiting_;
  std::mutex mutex_;
  std::condition_variable work_, settled_;
  std::map<int64_t, std::optional<Outcome>> awaited_;
  uint64_t arrivals_ = 0;  // not yet taken up by a worker
  bool stopped_ = false;
};

}  // namespace server
