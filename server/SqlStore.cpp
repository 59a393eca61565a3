/*
 * Runs the store's operations as constant SQL on sessions from a pool, and keeps the counts that
 * ranks are worked out from. A report enters through Submit, either accepted and ranked at once or
 * stored pending; a pending one goes out to a worker through Claim and comes back through Settle.
 * Both ways end in Rank, which must run inside the caller's transaction, as it changes the
 * player's bests and the counts per score and per bucket together. Leaderboard only reads those
 * tables.
 */
#include "server/SqlStore.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "server/Migrations.h"
#include "server/ScoreBuckets.h"
#include "server/Week.h"

namespace server {

namespace {

constexpr const char* kPing = "SELECT 1";
constexpr const char* kInsertPlayer =
    "INSERT INTO players (id, token_hash, name, language, created_at) "
    "VALUES ($1, $2, $3, $4, $5)";
constexpr const char* kPlayerByToken =
    "SELECT id, name, language FROM players WHERE token_hash = $1";
constexpr const char* kRename = "UPDATE players SET name = $2, language = $3 WHERE id = $1";
// One player's reports one after another; SQLite's write lock does that already.
constexpr const char* kLockPlayer = "SELECT id FROM players WHERE id = $1 FOR UPDATE";
constexpr const char* kRecentReports =
    "SELECT count(*) FROM reports WHERE player_id = $1 AND received_at > $2";
// A run already stored for this player returns no id instead of an error, which is how Submit
// recognises a replay.
constexpr const char* kInsertReport =
    "INSERT INTO reports (player_id, run_id, score, recording, status, received_at) "
    "VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (player_id, run_id) DO NOTHING RETURNING id";
// Up to $1 of the reports waiting: the count stops at the cap.
constexpr const char* kWaitingReports =
    "SELECT count(*) FROM (SELECT 1 FROM reports WHERE status = 1 LIMIT $1) AS waiting";
// The oldest waiting report no worker holds. PostgreSQL's workers, on any
// number of machines, pass over the one another is taking; SQLite has one
// writer at a time already.
#define CLAIM(lock)                                                                        \
  "UPDATE reports SET claim = $1, lease_until = $3, attempts = attempts + 1 "              \
  "WHERE id = (SELECT id FROM reports WHERE status = 1 AND lease_until <= $2 ORDER BY id " \
  "LIMIT 1" lock ") RETURNING id, player_id, score, recording, received_at, attempts"
// Whether one waits, without the write lock an idle worker would take for nothing.
constexpr const char* kAnyClaimable =
    "SELECT id FROM reports WHERE status = 1 AND lease_until <= $1 LIMIT 1";
constexpr const char* kClaimSqlite = CLAIM("");
constexpr const char* kClaimPostgres = CLAIM(" FOR UPDATE SKIP LOCKED");
constexpr const char* kSettle =
    "UPDATE reports SET status = $3, reason = $4, settled_at = $5 "
    "WHERE id = $1 AND claim = $2 AND status = 1";
constexpr const char* kBestOf = "SELECT score FROM bests WHERE period = $1 AND player_id = $2";
constexpr const char* kInsertBest =
    "INSERT INTO bests (period, player_id, score, earliness) VALUES ($1, $2, $3, $4)";
constexpr const char* kRaiseBest =
    "UPDATE bests SET score = $3, earliness = $4 WHERE period = $1 AND player_id = $2";
constexpr const char* kCountUp =
    "INSERT INTO score_counts (period, score, players) VALUES ($1, $2, 1) "
    "ON CONFLICT (period, score) DO UPDATE SET players = score_counts.players + 1";
constexpr const char* kCountDown =
    "UPDATE score_counts SET players = players - 1 WHERE period = $1 AND score = $2";
constexpr const char* kDropEmptyCount =
    "DELETE FROM score_counts WHERE period = $1 AND score = $2 AND players <= 0";
// The statement divides the score itself, so the bucket statements take the same period and score
// as the count statements, and Rank can run either set over one list.
constexpr const char* kBucketUp =
    "INSERT INTO score_buckets (period, bucket, players) VALUES ($1, $2 / " SCORE_BUCKET
    ", 1) "
    "ON CONFLICT (period, bucket) DO UPDATE SET players = score_buckets.players + 1";
constexpr const char* kBucketDown =
    "UPDATE score_buckets SET players = players - 1 WHERE period = $1 AND bucket = $2 "
    "/ " SCORE_BUCKET;
constexpr const char* kDropEmptyBucket =
    "DELETE FROM score_buckets WHERE period = $1 AND bucket = $2 / " SCORE_BUCKET
    " AND players <= 0";
// The players above a score: those of its bucket with a higher score, and
// those of the buckets above.
#define PLAYERS_ABOVE(period, score)                                                      \
  "(SELECT coalesce(sum(players), 0) FROM score_counts WHERE period = " period            \
  " AND score > " score " AND score < (" score " / " SCORE_BUCKET " + 1) * " SCORE_BUCKET \
  ") + (SELECT coalesce(sum(players), 0) FROM score_buckets WHERE period = " period       \
  " AND bucket > " score " / " SCORE_BUCKET ")"
constexpr const char* kRankOf = "SELECT 1 + " PLAYERS_ABOVE("$1", "$2");

// The whole board in one statement (one round trip to PostgreSQL); the
// player's neighbours come from the ranked index, both stores seeking
// straight to the player's place (the player's score and tie-break as
// single values, not a join). Its rows
// by their first column: 0 the best, 1 the rows above the asked player, 2
// the player, 3 the rows below, each with id, name, score and tie-break;
// 4 the players per score over the scores of rows 1 to 3; 5 the players
// above the highest of those; 6 every player on the board.
constexpr const char* kBoard = R"(
WITH me AS (
  SELECT score, earliness FROM bests WHERE period = $1 AND player_id = $2
),
best AS (
  SELECT player_id, score, earliness FROM bests WHERE period = $1
  ORDER BY score DESC, earliness DESC LIMIT $3
),
above AS (
  SELECT player_id, score, earliness FROM bests
  WHERE period = $1 AND (score, earliness) > ((SELECT score FROM me), (SELECT earliness FROM me))
  ORDER BY score, earliness LIMIT $4
),
below AS (
  SELECT player_id, score, earliness FROM bests
  WHERE period = $1 AND (score, earliness) < ((SELECT score FROM me), (SELECT earliness FROM me))
  ORDER BY score DESC, earliness DESC LIMIT $4
),
shown AS MATERIALIZED (
  SELECT 0 AS part, player_id, score, earliness FROM best
  UNION ALL SELECT 1, player_id, score, earliness FROM above
  UNION ALL SELECT 2, CAST($2 AS TEXT), score, earliness FROM me
  UNION ALL SELECT 3, player_id, score, earliness FROM below
),
span AS (SELECT min(score) AS low, max(score) AS high FROM shown WHERE part > 0)
SELECT s.part, s.player_id, p.name, s.score, s.earliness
  FROM shown s JOIN players p ON p.id = s.player_id
UNION ALL
SELECT 4, NULL, NULL, c.score, c.players FROM score_counts c, span
  WHERE c.period = $1 AND c.score BETWEEN span.low AND span.high
UNION ALL
SELECT 5, NULL, NULL, NULL, )" PLAYERS_ABOVE("$1", "span.high") R"( FROM span
UNION ALL
SELECT 6, NULL, NULL, NULL, coalesce(sum(players), 0) FROM score_buckets WHERE period = $1
UNION ALL
SELECT 7, NULL, NULL, max(score), NULL FROM reports
  WHERE player_id = $2 AND status = 1 AND received_at >= $5
ORDER BY 1, 4 DESC, 5 DESC
)";
// Rows by their first column: see kBoard. kWaiting is the asked player's
// highest report waiting for its replay since the board began.
enum Part { kBest = 0, kAbove, kMe, kBelow, kCounts, kAboveShown, kEveryone, kWaiting };

// A week's day number times this passes 32 bits: day 19954 gives 1,724,025,600,000 ms. Period 0
// gives 0, so the all-time board looks at waiting reports of any age.
constexpr int64_t kDayMs = 86'400'000;

BoardRow RowOf(const SqlRow& row) {
  return {0, row.Text(1), row.Text(2), static_cast<int>(row.Int(3))};
}

// The best rows start at the top: a row's rank is one past the rows before
// the first row of its score.
void RankFromTheTop(std::vector<BoardRow>& rows) {
  // Scores 90, 80, 80, 70 get ranks 1, 2, 2, 4: a tie copies the rank just given to the row
  // before, so the rows must arrive sorted by score and be walked in order.
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].rank = i > 0 && rows[i].score == rows[i - 1].score ? rows[i - 1].rank
                                                               : static_cast<int64_t>(i) + 1;
  }
}

}  // namespace

SqlStore::SqlStore(std::unique_ptr<SessionPool> pool, Dialect dialect, int64_t now,
                   std::unique_ptr<SessionPool> boardReads)
    : pool_(std::move(pool)), boardReads_(std::move(boardReads)), dialect_(dialect) {
  auto session = pool_->Take();
  Migrate(*session, now);
}

std::string_view SqlStore::kind() const {
  return dialect_ == Dialect::Sqlite ? "sqlite" : "postgresql";
}

void SqlStore::Ping() {
  pool_->Take()->Query(kPing, {});
}

int SqlStore::SchemaVersion() {
  // Without the qualifier the name would find this method, not the namespace's function.
  return server::SchemaVersion(*pool_->Take());
}

void SqlStore::CreatePlayer(const NewPlayer& player) {
  pool_->Take()->Execute(
      kInsertPlayer, {player.id, player.tokenHash, player.name, player.language, player.createdAt});
}

std::optional<Player> SqlStore::PlayerByTokenHash(std::string_view tokenHash) {
  const auto rows = pool_->Take()->Query(kPlayerByToken, {std::string(tokenHash)});
  if (rows.empty()) return std::nullopt;
  return Player{rows[0].Text(0), rows[0].Text(1), rows[0].Text(2)};
}

void SqlStore::Rename(std::string_view playerId, std::string_view name, std::string_view language) {
  pool_->Take()->Execute(kRename,
                         {std::string(playerId), std::string(name), std::string(language)});
}

Submitted SqlStore::Submit(const ScoreReport& report, ReportStatus status,
                           const ReportLimit& limit) {
  // Declared before the transaction, hence destroyed after it: a rollback on an early return still
  // has its session.
  auto session = pool_->Take();
  Transaction transaction(*session);
  // Held until the transaction ends. Without it, two reports sent together could both count 59 of
  // 60 and both be stored.
  if (dialect_ == Dialect::Postgres) session->Query(kLockPlayer, {report.playerId});
  const int64_t recent =
      session->Query(kRecentReports, {report.playerId, report.receivedAt - limit.windowMs})
          .at(0)
          .Int(0);
  Submitted submitted;
  // With a limit of 60, the 60th report sees 59 and is stored, the 61st sees 60 and is refused.
  // This comes before the insert, so a repeated run past the limit is answered TooMany, not
  // Replayed.
  if (recent >= limit.count) {
    submitted.outcome = Submitted::Outcome::TooMany;
    return submitted;
  }
  // Only pending reports join the queue. The count stops at the cap, so it can reach the limit but
  // not pass it; a limit of 0 turns every pending report away.
  if (status == ReportStatus::Pending &&
      session->Query(kWaitingReports, {int64_t{limit.waiting}}).at(0).Int(0) >= limit.waiting) {
    submitted.outcome = Submitted::Outcome::QueueFull;
    return submitted;
  }
  const auto inserted = session->Query(
      kInsertReport, {report.playerId, report.runId, int64_t{report.score}, report.recording,
                      int64_t{static_cast<int>(status)}, report.receivedAt});
  if (inserted.empty()) {
    submitted.outcome = Submitted::Outcome::Replayed;
    return submitted;
  }
  submitted.reportId = inserted[0].Int(0);
  if (status == ReportStatus::Accepted) {
    submitted.rank = Rank(*session, report.playerId, report.score, report.week, submitted.reportId);
  }
  transaction.Commit();
  return submitted;
}

std::optional<ClaimedReport> SqlStore::Claim(std::string_view claim, int64_t now, int64_t leaseMs) {
  auto session = pool_->Take();
  // Only a hint, read outside the transaction: another worker may take the report before the claim
  // below runs, so that result is checked for emptiness as well.
  if (session->Query(kAnyClaimable, {now}).empty()) return std::nullopt;
  Transaction transaction(*session);
  // With now 1000 and a lease of 500, lease_until becomes 1500, and from 1500 on the report can be
  // taken again.
  const auto rows = session->Query(dialect_ == Dialect::Postgres ? kClaimPostgres : kClaimSqlite,
                                   {std::string(claim), now, now + leaseMs});
  transaction.Commit();
  if (rows.empty()) return std::nullopt;
  const SqlRow& row = rows[0];
  return ClaimedReport{row.Int(0),
                       std::string(claim),
                       row.Text(1),
                       static_cast<int>(row.Int(2)),
                       row.Text(3),
                       row.Int(4),
                       static_cast<int>(row.Int(5))};
}

Settlement SqlStore::Settle(const ClaimedReport& report, ReportStatus status,
                            std::string_view reason, int64_t now) {
  auto session = pool_->Take();
  Transaction transaction(*session);
  // The player first, as a report does: two transactions never wait on each other.
  if (dialect_ == Dialect::Postgres) session->Query(kLockPlayer, {report.playerId});
  // The lease's end is not tested: a late worker can still settle as long as nobody has taken the
  // report again. Zero rows means it was taken again or is settled already; the early return then
  // rolls back and leaves applied false.
  const int64_t settled = session->Execute(
      kSettle,
      {report.id, report.claim, int64_t{static_cast<int>(status)}, std::string(reason), now});
  if (settled == 0) return {};
  Settlement settlement;
  settlement.applied = true;
  // The week comes from the arrival time, so a report that arrived on Sunday and is settled on
  // Monday (UTC) still counts for the old week. A rejected one changes no board.
  if (status == ReportStatus::Accepted) {
    settlement.rank =
        Rank(*session, report.playerId, report.score, WeekOf(report.receivedAt), report.id);
  }
  transaction.Commit();
  return settlement;
}

// Ties are broken by the negated report id: reports 7 and 9 with equal scores store -7 and -9, and
// descending order puts 7 first. The rank returned is that of the player's best, which may be
// higher than this report's score.
int64_t SqlStore::Rank(SqlSession& session, const std::string& playerId, int score, int week,
                       int64_t reportId) {
  // The counts change in one order in every transaction, so two never wait on each other.
  const int64_t earliness = -reportId;
  std::vector<std::tuple<int, int, int>> counts;  // period, score, +1 or -1
  for (const int period : {kAllTime, week}) {
    const auto best = session.Query(kBestOf, {int64_t{period}, playerId});
    const SqlValue values[] = {int64_t{period}, playerId, int64_t{score}, earliness};
    // A first score adds one count. A higher one moves the player: from 50 to 80 is 50 down, 80
    // up. An equal score changes nothing, so the earlier report keeps its place in the tie.
    if (best.empty()) {
      session.Execute(kInsertBest, {values[0], values[1], values[2], values[3]});
      counts.emplace_back(period, score, 1);
    } else if (const int old = static_cast<int>(best[0].Int(0)); score > old) {
      session.Execute(kRaiseBest, {values[0], values[1], values[2], values[3]});
      counts.emplace_back(period, old, -1);
      counts.emplace_back(period, score, 1);
    }
  }
  // Orders by period, then score: a best raised from 50 to 80 on both boards in week 18 gives (0,
  // 50, -1), (0, 80, 1), (18, 50, -1), (18, 80, 1).
  std::sort(counts.begin(), counts.end());
  // All score counts first, then all buckets. When the old and new score share a bucket, it goes
  // down and up again; if the player was alone in it, the row is deleted and inserted anew.
  for (const auto& [up, down, drop] : {std::tuple{kCountUp, kCountDown, kDropEmptyCount},
                                       std::tuple{kBucketUp, kBucketDown, kDropEmptyBucket}}) {
    for (const auto& [period, counted, change] : counts) {
      if (change > 0) {
        session.Execute(up, {int64_t{period}, int64_t{counted}});
      } else {
        session.Execute(down, {int64_t{period}, int64_t{counted}});
        session.Execute(drop, {int64_t{period}, int64_t{counted}});
      }
    }
  }
  // Read back because the report may not have beaten the best; the row exists by now, as the first
  // loop inserts a missing one.
  const int64_t best = session.Query(kBestOf, {int64_t{kAllTime}, playerId}).at(0).Int(0);
  return session.Query(kRankOf, {int64_t{kAllTime}, best}).at(0).Int(0);
}

Board SqlStore::Leaderboard(int period, const std::optional<std::string>& around, int limit,
                            int neighbours) {
  // Without a player, null matches no row: parts 1 to 4 come back empty, part 5 as 0 and part 7 as
  // NULL.
  const SqlValue asked = around ? SqlValue(*around) : SqlValue(nullptr);
  const auto rows = (boardReads_ ? *boardReads_ : *pool_)
                        .Take()
                        ->Query(kBoard, {int64_t{period}, asked, int64_t{limit},
                                         int64_t{neighbours}, int64_t{period} * kDayMs});
  Board board;
  std::map<int, int64_t, std::greater<>> shownCounts;  // score -> players, highest first
  int64_t aboveShown = 0;
  for (const SqlRow& row : rows) {
    switch (row.Int(0)) {
      case kBest:
        board.top.push_back(RowOf(row));
        break;
      case kAbove:
      case kMe:
      case kBelow:
        board.around.push_back(RowOf(row));
        // This copy has no rank yet; the last loop replaces it.
        if (row.Int(0) == kMe) board.player = board.around.back();
        break;
      case kCounts:
        shownCounts[static_cast<int>(row.Int(3))] = row.Int(4);
        break;
      case kAboveShown:
        aboveShown = row.Int(4);
        break;
      case kEveryone:
        board.players = row.Int(4);
        break;
      case kWaiting:
        // A maximum over no reports still yields a row, with NULL as its score; Int would turn
        // that into a waiting score of 0.
        if (!row.IsNull(3)) board.pending = static_cast<int>(row.Int(3));
        break;
    }
  }
  // With a best of 80, a waiting 80 is dropped and a waiting 90 kept. Without a row on the board,
  // any waiting score stays.
  if (board.pending && board.player && *board.pending <= board.player->score) {
    board.pending.reset();
  }
  RankFromTheTop(board.top);
  // Adds the players of each higher score to those above all shown ones. With 10 above, one player
  // on 90 and three on 80, a row with 80 gets 10 + 1 + 1 = 12, even if only some of the tied
  // players are shown. The map runs highest first, so the first score not above the row ends the
  // sum.
  for (BoardRow& row : board.around) {
    int64_t higher = aboveShown;
    for (const auto& [score, players] : shownCounts) {
      if (score <= row.score) break;
      higher += players;
    }
    row.rank = higher + 1;
    if (board.player && row.playerId == board.player->playerId) board.player = row;
  }
  return board;
}

}  // namespace server
