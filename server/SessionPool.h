#pragma once
// The sessions a store lends to request threads, at most `maxSessions` open
// at once. A request waits a moment for a free session, then is told the
// store is busy; a session found broken is let go with every idle one
// (they went down together); after a failed connection the pool answers
// StoreUnavailable at once for `retryAfter` before trying again, so a
// missing database costs each request nothing but a quick 503.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/SqlSession.h"

namespace server {

class SessionPool {
 public:
  struct Settings {
    size_t maxSessions = 16;
    std::chrono::milliseconds waitForSession{2000};
    std::chrono::milliseconds retryAfter{500};
  };
  // Opens a session or throws StoreUnavailable.
  using Connect = std::function<std::unique_ptr<SqlSession>()>;
  // Whether an idle session can still be used; looked at without waiting.
  using Alive = std::function<bool(SqlSession&)>;

  SessionPool(Connect connect, Alive alive, Settings settings);

  class Lease {
   public:
    Lease(SessionPool& pool, std::unique_ptr<SqlSession> session)
        : pool_(pool), session_(std::move(session)) {}
    ~Lease() { pool_.Return(std::move(session_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    SqlSession& operator*() const { return *session_; }
    SqlSession* operator->() const { return session_.get(); }

   private:
    SessionPool& pool_;
    std::unique_ptr<SqlSession> session_;
  };

  // Throws StoreUnavailable.
  Lease Take();

 private:
  void Return(std::unique_ptr<SqlSession> session);

  Connect connect_;
  Alive alive_;
  Settings settings_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<SqlSession>> idle_;
  size_t open_ = 0;
  std::chrono::steady_clock::time_point downUntil_;
};

}  // namespace server
