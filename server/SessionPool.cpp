/*
 * Lends sessions and counts the open ones under one mutex. Take prefers an idle session, waits
 * while the limit is reached, and otherwise opens a new one; the lease hands its session to Return
 * when it is destroyed, which wakes one waiter.
 */
#include "server/SessionPool.h"

#include "server/Store.h"

namespace server {

SessionPool::SessionPool(Connect connect, Alive alive, Settings settings)
    : connect_(std::move(connect)), alive_(std::move(alive)), settings_(settings) {}

SessionPool::Lease SessionPool::Take() {
  std::unique_lock lock(mutex_);
  const auto deadline = std::chrono::steady_clock::now() + settings_.waitForSession;
  for (;;) {
    while (!idle_.empty()) {
      std::unique_ptr<SqlSession> session = std::move(idle_.back());
      idle_.pop_back();
      if (alive_(*session)) return Lease(*this, std::move(session));
      --open_;
    }
    if (open_ < settings_.maxSessions) break;
    // Timing out fails only when there is still neither an idle session nor a free place.
    if (returned_.wait_until(lock, deadline) == std::cv_status::timeout && idle_.empty() &&
        open_ >= settings_.maxSessions) {
      throw StoreUnavailable("every connection to the store is busy");
    }
  }
  if (std::chrono::steady_clock::now() < downUntil_) {
    throw StoreUnavailable("the store did not answer a moment ago");
  }
  // The place is reserved before the mutex is released, so other threads can use the pool during a
  // slow connect and the limit still holds; a failed connect gives it back.
  ++open_;
  lock.unlock();
  try {
    return Lease(*this, connect_());
  } catch (...) {
    lock.lock();
    --open_;
    downUntil_ = std::chrono::steady_clock::now() + settings_.retryAfter;
    returned_.notify_one();
    throw;
  }
}

void SessionPool::Return(std::unique_ptr<SqlSession> session) {
  std::lock_guard lock(mutex_);
  if (session && !session->broken()) {
    idle_.push_back(std::move(session));
  } else {
    // The others were most likely cut off with it; new ones are opened as needed.
    open_ -= 1 + idle_.size();
    idle_.clear();
  }
  returned_.notify_one();
}

}  // namespace server
