#pragma once
// Where the service keeps its players, their score reports and the boards
// ranked from them. One interface, two stores: SQLite in a folder of its own
// (one server) and PostgreSQL (any number of servers sharing it). Every
// method is one transaction, and safe to call from many request threads.
//
// A period is a board: 0 is all time, any other value the day number (days
// since 1 January 1970) of the Monday that starts a week, in UTC.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// The store cannot be reached or cannot write (the database is down, its
// file is locked or its disk full): the request is answered 503 and may be
// tried again.
class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kAllTime = 0;

struct NewPlayer {
  std::string id;
  std::string tokenHash;  // SHA-256 of the token, 32 bytes; the token itself is never kept
  std::string name;
  std::string language;   // "en", "de", "es" or "ru"
  int64_t createdAt = 0;  // milliseconds since 1970, UTC
};

struct Player {
  std::string id;
  std::string name;
  std::string language;
};

// What a report is. Accepted reports are ranked; pending ones wait in the
// store for a replay worker to settle them; rejected ones stay with their
// reason, ranked nowhere (a report refused before it is stored leaves nothing).
enum class ReportStatus { Accepted = 0, Pending = 1, Rejected = 2 };

struct ScoreReport {
  std::string playerId;
  std::string runId;  // chosen by the game for each report: the same run twice is a replay
  int score = 0;
  std::string recording;   // the run as the game recorded it; may be empty
  int64_t receivedAt = 0;  // milliseconds since 1970, UTC
  int week = 0;            // the period of the week it arrived in
};

// Reports a player may make within a window, and reports that may wait for
// their replay, of every player together.
struct ReportLimit {
  int64_t windowMs = 3'600'000;
  int count = 60;
  int waiting = 1000;
};

struct Submitted {
  enum class Outcome { Stored, Replayed, TooMany, QueueFull };
  Outcome outcome = Outcome::Stored;
  int64_t reportId = 0;         // once stored
  std::optional<int64_t> rank;  // all-time, once accepted
};

// A pending report that a replay worker has taken: the worker's alone until
// the lease runs out (the worker may have died), then anyone's again.
struct ClaimedReport {
  int64_t id = 0;
  std::string claim;  // the taking's own mark: a late worker cannot settle a report taken again
  std::string playerId;
  int score = 0;
  std::string recording;
  int64_t receivedAt = 0;
  int attempts = 0;  // takings so far, this one included
};

struct Settlement {
  bool applied = false;         // false: the claim was no longer the worker's
  std::optional<int64_t> rank;  // all-time, once accepted
};

struct BoardRow {
  int64_t rank = 0;  // players with a higher score, plus one: equal scores share a rank
  std::string playerId;
  std::string name;
  int score = 0;
};

struct Board {
  std::vector<BoardRow> top;     // best first; the earlier of two equal scores first
  std::vector<BoardRow> around;  // the asked player's neighbours, the player included
  std::optional<BoardRow> player;
  int64_t players = 0;  // players on the board
  // The asked player's highest report of the period still waiting for its
  // replay, when it is above their row (or they have none).
  std::optional<int> pending;
};

class Store {
 public:
  virtual ~Store() = default;

  // "sqlite" or "postgresql".
  virtual std::string_view kind() const = 0;
  // Throws StoreUnavailable when the store does not answer.
  virtual void Ping() = 0;
  // The schema version the migrations have reached.
  virtual int SchemaVersion() = 0;

  virtual void CreatePlayer(const NewPlayer& player) = 0;
  virtual std::optional<Player> PlayerByTokenHash(std::string_view tokenHash) = 0;
  virtual void Rename(std::string_view playerId, std::string_view name,
                      std::string_view language) = 0;

  // Stores the report unless its run was reported before, the player has
  // used up `limit` or (for a pending one) the reports waiting fill it; an
  // accepted report then raises the player's best of all time and of its
  // week. Committed before it returns.
  virtual Submitted Submit(const ScoreReport& report, ReportStatus status,
                           const ReportLimit& limit) = 0;

  // Takes the oldest pending report that no worker holds (or whose worker's
  // lease ran out) for `leaseMs`, marked with `claim`; nothing when none waits.
  virtual std::optional<ClaimedReport> Claim(std::string_view claim, int64_t now,
                                             int64_t leaseMs) = 0;
  // Settles a taken report, if the taking is still the worker's: accepted
  // (ranked on the boards of all time and of the week it came in) or
  // rejected with its reason. Committed before it returns.
  virtual Settlement Settle(const ClaimedReport& report, ReportStatus status,
                            std::string_view reason, int64_t now) = 0;

  // The best `limit` of `period`, and with `around` that player's row with
  // up to `neighbours` rows above and below.
  virtual Board Leaderboard(int period, const std::optional<std::string>& around, int limit,
                            int neighbours) = 0;
};

}  // namespace server
