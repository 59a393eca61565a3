#pragma once
// The store's logic, once for both databases: every statement is constant
// SQL that SQLite and PostgreSQL read alike, run on a session of the pool.
// The boards may be read from a pool of their own (a PostgreSQL read
// replica); everything else goes to the primary.
#include <functional>
#include <memory>

#include "server/SessionPool.h"
#include "server/Store.h"

namespace server {

class SqlStore final : public Store {
 public:
  // Migrates the store with the first session; throws StoreUnavailable or
  // std::runtime_error when it cannot.
  SqlStore(std::unique_ptr<SessionPool> pool, Dialect dialect, int64_t now,
           std::unique_ptr<SessionPool> boardReads = nullptr);

  std::string_view kind() const override;
  void Ping() override;
  int SchemaVersion() override;

  void CreatePlayer(const NewPlayer& player) override;
  std::optional<Player> PlayerByTokenHash(std::string_view tokenHash) override;
  void Rename(std::string_view playerId, std::string_view name, std::string_view language) override;
  Submitted Submit(const ScoreReport& report, ReportStatus status,
                   const ReportLimit& limit) override;
  std::optional<ClaimedReport> Claim(std::string_view claim, int64_t now, int64_t leaseMs) override;
  Settlement Settle(const ClaimedReport& report, ReportStatus status, std::string_view reason,
                    int64_t now) override;
  Board Leaderboard(int period, const std::optional<std::string>& around, int limit,
                    int neighbours) override;

 private:
  // Raises the player's bests of all time and of `week` to an accepted
  // report's score (within the caller's transaction); the player's all-time rank.
  static int64_t Rank(SqlSession& session, const std::string& playerId, int score, int week,
                      int64_t reportId);

  std::unique_ptr<SessionPool> pool_;
  std::unique_ptr<SessionPool> boardReads_;  // or none: the primary's
  Dialect dialect_;
};

}  // namespace server
