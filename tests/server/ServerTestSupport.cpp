/*
 * Gives the server's tests their stores, limits and running programs. A scratch PostgreSQL store
 * asks for the cluster's address, which is read from the first line of a state file, then creates
 * its schema over a short connection and drops it the same way. Child servers are forked with
 * their output on a pipe; the constructor reads that pipe until the program reports itself ready
 * and takes the port from the text. The process id marks who must still be waited for: Stop reaps
 * the child and clears the id, and the destructor kills what is left.
 */
#include "ServerTestSupport.h"

#include <libpq-fe.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>

#include "server/Secrets.h"

namespace server_testing {

int Shell(const std::string& command) {
  // system() returns a wait status, not the exit code: on Linux a command ending with 3 comes back
  // as 768, which WEXITSTATUS turns into 3. A shell ended by a signal gives -1.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// A cluster of this process's own, for runs outside ctest.
class OwnCluster {
 public:
  OwnCluster() : state_(dir_.path() / "state") {
    EXPECT_EQ(Shell(std::string(SPINBOLT_PG_CLUSTER) + " start " + state_.string()), 0);
  }
  ~OwnCluster() { Shell(std::string(SPINBOLT_PG_CLUSTER) + " stop " + state_.string()); }
  std::string url() const { return FirstLine(state_); }

 private:
  // Must stay declared before state_, whose initialiser reads dir_.path(). The destructor's stop
  // command also runs before either member is destroyed.
  TempDir dir_;
  std::filesystem::path state_;
};

// A string of several statements goes out in one PQexec, which reports the last result or the
// first failure. Statements that return rows would fail the check, as their status is
// PGRES_TUPLES_OK.
void Run(PGconn* connection, const std::string& statement) {
  PGresult* result = PQexec(connection, statement.c_str());
  EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(connection);
  PQclear(result);
}

// ASSERT_EQ needs a void function and leaves just this one: after a failed connection the caller
// carries on, with the failure recorded.
void WithConnection(const std::string& statement) {
  PGconn* connection = PQconnectdb(PostgresUrl().c_str());
  ASSERT_EQ(PQstatus(connection), CONNECTION_OK) << PQerrorMessage(connection);
  Run(connection, statement);
  PQfinish(connection);
}

}  // namespace

std::string PostgresUrl() {
  if (std::filesystem::exists(SPINBOLT_PG_STATE)) return FirstLine(SPINBOLT_PG_STATE);
  // Started by the first call that finds no state file, and stopped when the process's statics are
  // destroyed.
  static OwnCluster cluster;
  return cluster.url();
}

std::string KindName(StoreKind kind) {
  return kind == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

ScratchStore::ScratchStore(StoreKind kind) {
  address_.dataDir = dir_.path() / "data";
  // An empty schema_ tells the destructor that there is nothing to drop.
  if (kind == StoreKind::Sqlite) return;
  // The name is ours, made of hex digits: safe to write into the statement.
  schema_ = "test_" + server::RandomHex(8);
  WithConnection("CREATE SCHEMA " + schema_);
  // %3D is an encoded "=", so libpq passes on "-csearch_path=test_..." and unqualified table names
  // land in this schema. The "?" relies on PostgresUrl() having no query of its own.
  address_.databaseUrl = PostgresUrl() + "?options=-csearch_path%3D" + schema_;
}

ScratchStore::~ScratchStore() {
  if (!schema_.empty()) {
    // The raised message level silences the notices that CASCADE prints for dropped objects.
    WithConnection("SET client_min_messages TO warning; DROP SCHEMA " + schema_ + " CASCADE");
  }
}

server::ApiLimits GenerousLimits() {
  server::ApiLimits limits;
  limits.requestsPerSecondPerAddress = 100'000;
  limits.playersPerHourPerAddress = 1'000'000;
  limits.renamesPerHourPerPlayer = 1'000'000;
  limits.reports.count = 1'000'000;
  return limits;
}

Answer AnswerOf(const httplib::Result& result) {
  if (!result) return {};
  // With exceptions off, a body that isn't JSON becomes a discarded value, which the check below
  // reports.
  Answer answer{result->status, nlohmann::json::parse(result->body, nullptr, false),
                result->get_header_value("Retry-After")};
  EXPECT_FALSE(answer.body.is_discarded()) << "not JSON: " << result->body;
  EXPECT_EQ(result->get_header_value("Access-Control-Allow-Origin"), "*");
  return answer;
}

namespace {

// Starts the program with its output into a pipe; the pipe's reading end.
pid_t Spawn(const std::vector<std::string>& arguments, int& output) {
  int ends[2];
  if (::pipe(ends) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::dup2(ends[1], STDERR_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
    std::vector<char*> argv{const_cast<char*>(SPINBOLT_SERVER_BINARY)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(SPINBOLT_SERVER_BINARY, argv.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  // The parent's copy of the write end is closed by now, so read() here returns 0 once the child's
  // copies are gone.
  output = ends[0];
  return pid;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
  const bool worker = std::find(arguments.begin(), arguments.end(), "--worker") != arguments.end();
  if (!worker && std::find(arguments.begin(), arguments.end(), "--listen") == arguments.end()) {
    // Port 0 lets the system pick a free port; the real one is read from the output.
    arguments.insert(arguments.end(), {"--listen", "127.0.0.1:0"});
  }
  int output = -1;
  pid_ = Spawn(arguments, output);
  if (pid_ <= 0) {
    ADD_FAILURE() << "cannot start " << SPINBOLT_SERVER_BINARY;
    return;
  }
  // "spinbolt-server: listening on http://127.0.0.1:PORT/ ...", or "... replay workers on ..."
  std::string said;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const std::string mark = worker ? "replay workers on " : "listening on http://127.0.0.1:";
  // A read may end in the middle of the port, as in "...:54" and then "321/", so the character
  // after the value must have arrived too.
  const auto ready = [&] {
    const size_t at = said.find(mark);
    return at != std::string::npos &&
           said.find(worker ? '\n' : '/', at + mark.size()) != std::string::npos;
  };
  while (!ready()) {
    pollfd ready{output, POLLIN, 0};
    // Waits at most 100 ms at a time, so a silent child still meets the deadline.
    if (std::chrono::steady_clock::now() > deadline || ::poll(&ready, 1, 100) < 0) break;
    char buffer[256];
    if (ready.revents == 0) continue;
    const ssize_t n = ::read(output, buffer, sizeof buffer);
    if (n <= 0) break;
    said.append(buffer, static_cast<size_t>(n));
  }
  ::close(output);  // what the server says later goes nowhere (it ignores SIGPIPE)
  const size_t at = said.find(mark);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the server did not start: " << said;
    return;
  }
  // stoi stops at the slash: "54321/ ..." gives 54321. A worker's port stays -1.
  if (!worker) port_ = std::stoi(said.substr(at + mark.size()));
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
  ::kill(pid_, signal);
  const int status = ExitStatus(pid_);
  // Once reaped, the id may belong to another process; -1 keeps the destructor from signalling it.
  pid_ = -1;
  return status;
}

httplib::Client ServerProcess::Client() const {
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  return client;
}

int RunServerProgram(const std::vector<std::string>& arguments, std::string* output) {
  int pipe = -1;
  const pid_t pid = Spawn(arguments, pipe);
  std::string said;
  char buffer[1024];
  // Reads to the end before waiting: a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = ::read(pipe, buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<size_t>(n));
  ::close(pipe);
  if (output) *output = said;
  return ExitStatus(pid);
}

}  // namespace server_testing
