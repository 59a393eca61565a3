/*
 * Runs one loop per thread that claims a report, has it replayed and stores the verdict. Each
 * thread owns a ReplayProcess, while the store, the settlements and stopping_ are shared. A worker
 * goes straight on after handling a report and waits in WaitForWork when there was none or an
 * exception came; a false from there ends the thread.
 */
#include "server/ReplayWorkers.h"

#include "engine/platform/Log.h"
#include "server/ReplayJudge.h"
#include "server/ReplayProcess.h"
#include "server/Secrets.h"

namespace server {

namespace {

constexpr size_t kClaimBytes = 8;

}  // namespace

ReplayWorkers::ReplayWorkers(Store& store, Settlements& settlements, ReplaySettings settings,
                             Clock clock)
    : store_(store),
      settlements_(settlements),
      settings_(std::move(settings)),
      clock_(std::move(clock)) {
  // Checked before a thread starts, since a throw from here with running threads in threads_ would
  // terminate the program.
  if (settings_.program.empty()) throw std::runtime_error("no program to replay the runs with");
  for (size_t i = 0; i < settings_.workers; ++i) threads_.emplace_back([this] { Work(); });
}

ReplayWorkers::~ReplayWorkers() {
  // Set first: a replay under way looks at it while it waits for its answer, so join need not last
  // until the replay's timeout.
  stopping_ = true;
  settlements_.Stop();
  for (auto& thread : threads_) thread.join();
}

void ReplayWorkers::Work() {
  ReplayProcess process(settings_.program, &stopping_);
  bool storeDown = false;  // said once, not at every look
  while (!stopping_) {
    bool settled = false;
    try {
      settled = SettleOne(process);
      if (storeDown) engine::Log::Info("replays: the store answers again");
      storeDown = false;
    } catch (const StoreUnavailable& e) {
      if (!storeDown) engine::Log::Warning("replays: store unavailable: " + std::string(e.what()));
      storeDown = true;
    } catch (const std::exception& e) {
      engine::Log::Error("replays: " + std::string(e.what()));
    }
    if (!settled && !settlements_.WaitForWork(settings_.idle)) return;
  }
}

bool ReplayWorkers::SettleOne(ReplayProcess& process) {
  const auto report = store_.Claim(RandomHex(kClaimBytes), clock_(), settings_.leaseMs);
  if (!report) return false;
  Verdict verdict;
  // With maxAttempts 3, a report at 3 attempts is still replayed; at 4 it is rejected unplayed.
  if (report->attempts > settings_.maxAttempts) {
    verdict = {Verdict::Kind::Rejected, std::string(rejection::kReplayFailed) + ": no answer in " +
                                            std::to_string(settings_.maxAttempts) + " replays"};
  } else {
    const auto outcome = process.Replay(report->recording, settings_.timeout);
    // True although nothing was settled, so the worker looks for another report at once instead of
    // idling.
    if (!outcome) return true;  // taken again once the lease runs out
    verdict = ReplayJudge::OfReplay(report->score, *outcome);
  }
  const bool accepted = verdict.kind == Verdict::Kind::Accepted;
  // Stored before Tell: if Settle throws, no one is told a verdict that the store does not hold.
  const Settlement settlement =
      store_.Settle(*report, accepted ? ReportStatus::Accepted : ReportStatus::Rejected,
                    verdict.reason, clock_());
  if (!settlement.applied) return true;  // another worker took it meanwhile
  if (!accepted) {
    engine::Log::Info("report " + std::to_string(report->id) + " of " + report->playerId +
                      " rejected: " + verdict.reason);
  }
  settlements_.Tell(report->id, {verdict, settlement.rank});
  return true;
}

}  // namespace server
