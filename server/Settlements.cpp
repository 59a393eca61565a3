/*
 * Passes wake-ups from requests to workers and verdicts back, with one mutex and two condition
 * variables. A request calls Arrived and then Await; a worker repeats WaitForWork and calls Tell
 * for a settled report. Stop ends both kinds of wait.
 */
#include "server/Settlements.h"

namespace server {

Settlements::Settlements(std::chrono::milliseconds within, size_t maxWaiting)
    : within_(within), maxWaiting_(maxWaiting) {}

void Settlements::Arrived() {
  {
    std::lock_guard lock(mutex_);
    ++arrivals_;
  }
  work_.notify_one();
}

std::optional<Settlements::Outcome> Settlements::Await(int64_t reportId) {
  std::unique_lock lock(mutex_);
  if (within_.count() <= 0 || stopped_ || awaited_.size() >= maxWaiting_) return std::nullopt;
  // A map reference stays valid while other requests insert and erase their own ids during the
  // wait.
  auto& slot = awaited_[reportId];
  settled_.wait_for(lock, within_, [&] { return slot.has_value() || stopped_; });
  std::optional<Outcome> outcome = std::move(slot);
  awaited_.erase(reportId);
  return outcome;
}

void Settlements::Tell(int64_t reportId, const Outcome& outcome) {
  {
    std::lock_guard lock(mutex_);
    const auto waiting = awaited_.find(reportId);
    // With no request waiting for this id the outcome is dropped, so the map holds only ids that
    // are being awaited.
    if (waiting == awaited_.end()) return;
    waiting->second = outcome;
  }
  settled_.notify_all();
}

bool Settlements::WaitForWork(std::chrono::milliseconds idle) {
  std::unique_lock lock(mutex_);
  work_.wait_for(lock, idle, [this] { return arrivals_ > 0 || stopped_; });
  if (arrivals_ > 0) --arrivals_;
  return !stopped_;
}

void Settlements::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  work_.notify_all();
  settled_.notify_all();
}

}  // namespace server
