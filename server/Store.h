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

// What a report is, once checked. Accepted reports are ranked at once;
// pending ones are kept for a verifier to settle; rejected ones are never
// stored.
enum class ReportStatus { Accepted = 0, Pending = 1 };

struct ScoreReport {
  std::string playerId;
  std::string runId;  // chosen by the game for each report: the same run twice is a replay
  int score = 0;
  std::string recording;   // the run as the game recorded it; may be empty
  int64_t receivedAt = 0;  // milliseconds since 1970, UTC
  int week = 0;            // the period of the week it arrived in
};

// Reports a player may make within a window.
struct ReportLimit {
  int64_t windowMs = 3'600'000;
  int count = 60;
};

struct Submitted {
  enum class Outcome { Stored, Replayed, TooMany };
  Outcome outcome = Outcome::Stored;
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

  // Stores the report unless its run was reported before or the player has
  // used up `limit`; an accepted report then raises the player's best of all
  // time and of its week. Committed before it returns.
  virtual Submitted Submit(const ScoreReport& report, ReportStatus status,
                           const ReportLimit& limit) = 0;

  // The best `limit` of `period`, and with `around` that player's row with
  // up to `neighbours` rows above and below.
  virtual Board Leaderboard(int period, const std::optional<std::string>& around, int limit,
                            int neighbours) = 0;
};

}  // namespace server
