#include "server/Migrations.h"

#include <stdexcept>
#include <string>

namespace server {

namespace {

struct Migration {
  int version;
  const char* script;
  const char* postgres = nullptr;  // its own on PostgreSQL, where the types differ
};

// Players by public id and by the hash of their token; every report as it
// came (with room for the run's recording and a status for the verifier);
// each player's best per period with the tie-break between equal scores
// (minus the report's number: the earlier report ranks first); and how many
// players hold each score per period, and each run of scores (ScoreBuckets.h),
// which makes a rank a sum over a hundred rows or so instead of a count over
// the players.
const Migration kMigrations[] = {
    {1,
     R"(
CREATE TABLE players (
  id TEXT PRIMARY KEY,
  token_hash TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  language TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE reports (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players (id),
  run_id TEXT NOT NULL,
  score INTEGER NOT NULL,
  recording TEXT NOT NULL,
  status INTEGER NOT NULL,
  received_at INTEGER NOT NULL,
  UNIQUE (player_id, run_id)
);
CREATE INDEX reports_by_player_time ON reports (player_id, received_at);
CREATE TABLE bests (
  period INTEGER NOT NULL,
  player_id TEXT NOT NULL REFERENCES players (id),
  score INTEGER NOT NULL,
  earliness INTEGER NOT NULL,
  PRIMARY KEY (period, player_id)
) WITHOUT ROWID;
CREATE INDEX bests_ranked ON bests (period, score, earliness);
CREATE TABLE score_counts (
  period INTEGER NOT NULL,
  score INTEGER NOT NULL,
  players INTEGER NOT NULL,
  PRIMARY KEY (period, score)
) WITHOUT ROWID;
CREATE TABLE score_buckets (
  period INTEGER NOT NULL,
  bucket INTEGER NOT NULL,
  players INTEGER NOT NULL,
  PRIMARY KEY (period, bucket)
) WITHOUT ROWID;
)",
     R"(
CREATE TABLE players (
  id TEXT PRIMARY KEY,
  token_hash TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  language TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE TABLE reports (
  id BIGSERIAL PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players (id),
  run_id TEXT NOT NULL,
  score INTEGER NOT NULL,
  recording TEXT NOT NULL,
  status SMALLINT NOT NULL,
  received_at BIGINT NOT NULL,
  UNIQUE (player_id, run_id)
);
CREATE INDEX reports_by_player_time ON reports (player_id, received_at);
CREATE TABLE bests (
  period INTEGER NOT NULL,
  player_id TEXT NOT NULL REFERENCES players (id),
  score INTEGER NOT NULL,
  earliness BIGINT NOT NULL,
  PRIMARY KEY (period, player_id)
);
CREATE INDEX bests_ranked ON bests (period, score, earliness);
CREATE TABLE score_counts (
  period INTEGER NOT NULL,
  score INTEGER NOT NULL,
  players BIGINT NOT NULL,
  PRIMARY KEY (period, score)
);
CREATE TABLE score_buckets (
  period INTEGER NOT NULL,
  bucket INTEGER NOT NULL,
  players BIGINT NOT NULL,
  PRIMARY KEY (period, bucket)
);
)"},
    // What a replay worker needs of a report: why it was rejected, who took
    // it and until when, how often it was taken, when it was settled; and the
    // reports still waiting, found without reading the others.
    {2,
     R"(
ALTER TABLE reports ADD COLUMN reason TEXT NOT NULL DEFAULT '';
ALTER TABLE reports ADD COLUMN claim TEXT NOT NULL DEFAULT '';
ALTER TABLE reports ADD COLUMN lease_until BIGINT NOT NULL DEFAULT 0;
ALTER TABLE reports ADD COLUMN attempts INTEGER NOT NULL DEFAULT 0;
ALTER TABLE reports ADD COLUMN settled_at BIGINT;
CREATE INDEX reports_waiting ON reports (id) WHERE status = 1;
)"},
};

constexpr const char* kVersionsTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations ("
    "version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)";
constexpr const char* kVersion = "SELECT coalesce(max(version), 0) FROM schema_migrations";
constexpr const char* kRecordVersion =
    "INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)";
// Servers starting together on one database migrate one after another.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(5524717303)";

}  // namespace

int LatestSchemaVersion() {
  return std::end(kMigrations)[-1].version;
}

int SchemaVersion(SqlSession& session) {
  return static_cast<int>(session.Query(kVersion, {}).at(0).Int(0));
}

void Migrate(SqlSession& session, int64_t now) {
  Transaction transaction(session);
  if (session.dialect() == Dialect::Postgres) session.Query(kMigrationLock, {});
  session.ExecuteScript(kVersionsTable);
  const int current = SchemaVersion(session);
  if (current > LatestSchemaVersion()) {
    throw std::runtime_error("the store has schema version " + std::to_string(current) +
                             ", made by a newer server; this one knows up to " +
                             std::to_string(LatestSchemaVersion()));
  }
  for (const Migration& step : kMigrations) {
    if (step.version <= current) continue;
    const bool own = session.dialect() == Dialect::Postgres && step.postgres;
    session.ExecuteScript(own ? step.postgres : step.script);
    session.Execute(kRecordVersion, {int64_t{step.version}, now});
  }
  transaction.Commit();
}

}  // namespace server
