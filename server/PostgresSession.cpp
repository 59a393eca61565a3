/*
 * Runs SQL on one libpq connection and turns failures into two kinds of exception:
 * StoreUnavailable for trouble that may pass, std::runtime_error for the rest. Query and Execute
 * go through Run, which prepares a statement at its first use and then runs it by name; scripts
 * and transaction commands go to PQexec unprepared. Each result passes Checked, which frees it if
 * it throws.
 */
#include "server/PostgresSession.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "server/Store.h"

namespace server {

namespace {

struct ClearResult {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

std::string Trimmed(const char* text) {
  std::string line = text ? text : "";
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
  return line;
}

// Classes of trouble that pass: a lost connection, a shutdown or a statement
// cut short by its time-out, too many connections, a deadlock broken.
bool Passing(const char* sqlstate) {
  // An error without an SQLSTATE, such as one libpq reports itself, counts as passing. 57014, a
  // statement timed out, passes too; 23505, a duplicate key, does not.
  const std::string_view state = sqlstate ? sqlstate : "";
  return state.empty() || state.starts_with("08") || state.starts_with("57") ||
         state.starts_with("53") || state.starts_with("40");
}

[[noreturn]] void Fail(PGconn* connection, const PGresult* result, const char* what) {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  // Copied into a string first, because the throw unwinds Checked, which frees the result the text
  // belongs to.
  const std::string message =
      std::string(what) + ": " +
      Trimmed(result ? PQresultErrorMessage(result) : PQerrorMessage(connection));
  if (PQstatus(connection) != CONNECTION_OK || Passing(state)) throw StoreUnavailable(message);
  throw std::runtime_error(message);
}

Result Checked(PGconn* connection, PGresult* raw, const char* what) {
  // Owned from here on, so it is cleared even when Fail throws. libpq may return null, which
  // counts as a fatal error.
  Result result(raw);
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    Fail(connection, result.get(), what);
  }
  return result;
}

}  // namespace

PostgresSession::PostgresSession(const std::string& url, int statementTimeoutMs) {
  // Keywords after the address override what it says: a dead database is
  // given up on within seconds whatever the address asks for.
  const char* const keys[] = {"dbname",           "connect_timeout",  "application_name",
                              "keepalives",       "keepalives_idle",  "keepalives_interval",
                              "keepalives_count", "tcp_user_timeout", nullptr};
  const char* const values[] = {url.c_str(), "3",    "spinbolt-server", "1", "5", "2", "2",
                                "5000",      nullptr};
  connection_ = PQconnectdbParams(keys, values, 1);
  if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
    // Copied before PQfinish frees the text. The destructor does not run for a constructor that
    // throws, so the connection is closed here.
    const std::string why = connection_ ? Trimmed(PQerrorMessage(connection_)) : "out of memory";
    PQfinish(connection_);
    connection_ = nullptr;
    throw StoreUnavailable("cannot reach the database: " + why);
  }
  // The database's notices (a table made already) are no news to the operator.
  Query(
      "SELECT set_config('statement_timeout', $1, false), "
      "set_config('client_min_messages', 'warning', false)",
      {std::to_string(statementTimeoutMs)});
}

PostgresSession::~PostgresSession() {
  PQfinish(connection_);
}

bool PostgresSession::broken() const {
  // This is the state libpq last saw: a connection the database closed while idle still looks good
  // until something reads from it, as StillConnected does.
  return PQstatus(connection_) != CONNECTION_OK;
}

bool PostgresSession::StillConnected() {
  return PQconsumeInput(connection_) == 1 && !broken();
}

const std::string& PostgresSession::Prepared(const char* sql) {
  // The key is the pointer, not the text, so sql must keep its address and content for the
  // session's life, as a literal does.
  auto kept = prepared_.find(sql);
  if (kept != prepared_.end()) return kept->second;
  std::string name = "s" + std::to_string(prepared_.size());
  Checked(connection_, PQprepare(connection_, name.c_str(), sql, 0, nullptr),
          "a statement cannot be prepared");
  return prepared_.emplace(sql, std::move(name)).first->second;
}

std::unique_ptr<pg_result, void (*)(pg_result*)> PostgresSession::Run(
    const char* sql, std::initializer_list<SqlValue> params) {
  std::vector<std::string> texts;
  // The pointers in values lead into these strings, so they must not move: without the reserve a
  // later push_back could leave earlier pointers dangling.
  texts.reserve(params.size());
  std::vector<const char*> values;
  for (const SqlValue& value : params) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      texts.push_back(*text);
    } else if (const auto* whole = std::get_if<int64_t>(&value)) {
      texts.push_back(std::to_string(*whole));
    } else {
      // A null pointer is SQL NULL and takes no entry in texts.
      values.push_back(nullptr);
      continue;
    }
    values.push_back(texts.back().c_str());
  }
  const std::string& name = Prepared(sql);
  Result result = Checked(connection_,
                          PQexecPrepared(connection_, name.c_str(), static_cast<int>(values.size()),
                                         values.data(), nullptr, nullptr, 0),
                          "a statement failed");
  return {result.release(), PQclear};
}

std::vector<SqlRow> PostgresSession::Query(const char* sql,
                                           std::initializer_list<SqlValue> params) {
  const auto result = Run(sql, params);
  std::vector<SqlRow> rows(static_cast<size_t>(PQntuples(result.get())));
  const int columns = PQnfields(result.get());
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    auto& cells = rows[static_cast<size_t>(r)].cells;
    for (int c = 0; c < columns; ++c) {
      // PQgetvalue gives an empty string for NULL, so this check is what keeps the two apart.
      if (PQgetisnull(result.get(), r, c)) {
        cells.emplace_back();
      } else {
        cells.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                       static_cast<size_t>(PQgetlength(result.get(), r, c))));
      }
    }
  }
  return rows;
}

int64_t PostgresSession::Execute(const char* sql, std::initializer_list<SqlValue> params) {
  // The count is an empty string for commands that have none, which atoll reads as 0.
  return std::atoll(PQcmdTuples(Run(sql, params).get()));
}

void PostgresSession::ExecuteScript(const char* sql) {
  Checked(connection_, PQexec(connection_, sql), "a script failed");
}

void PostgresSession::Begin() {
  ExecuteScript("BEGIN");
}

void PostgresSession::Commit() {
  // Checked is not enough here: a ROLLBACK answer is a successful command too, and its tag alone
  // tells the difference.
  const Result result = Checked(connection_, PQexec(connection_, "COMMIT"), "a commit failed");
  // A transaction that went wrong answers COMMIT with ROLLBACK.
  if (std::string_view(PQcmdStatus(result.get())) != "COMMIT") {
    throw std::runtime_error("the transaction was rolled back");
  }
}

void PostgresSession::Rollback() {
  // The database drops the transaction of a lost connection by itself, and a ROLLBACK sent on it
  // would just throw.
  if (!broken()) ExecuteScript("ROLLBACK");
}

}  // namespace server
