#pragma once
// What the server's tests share: a folder of their own, a store of either
// kind (SQLite in that folder, or a schema of its own in the throwaway
// PostgreSQL cluster that ctest starts), and a server in this process on a
// free port with a clock the test moves.
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/types.h>
#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "LiveServer.h"
#include "server/SpinboltServer.h"

namespace server_testing {

// The cluster's address: the one ctest started, else one started for this
// process and removed when it ends.
std::string PostgresUrl();

enum class StoreKind { Sqlite, Postgres };
std::string KindName(StoreKind kind);

// A suite of tests with a StoreKind parameter, run on both stores.
#define INSTANTIATE_ON_BOTH_STORES(suite)                                             \
  INSTANTIATE_TEST_SUITE_P(Stores, suite,                                             \
                           ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres), \
                           [](const auto& info) { return KindName(info.param); })

// A store of `kind` that no other test sees, removed with it.
class ScratchStore {
 public:
  explicit ScratchStore(StoreKind kind);
  ~ScratchStore();
  ScratchStore(const ScratchStore&) = delete;
  ScratchStore& operator=(const ScratchStore&) = delete;

  const server::StoreAddress& address() const { return address_; }

 private:
  TempDir dir_;
  std::string schema_;
  server::StoreAddress address_;
};

// Limits that a test's bursts never reach, but for the one the test looks at.
server::ApiLimits GenerousLimits();

// An answer of the API: its status (0: none came), its JSON body (checked
// to be JSON, and to allow any origin) and its Retry-After.
struct Answer {
  int status = 0;
  nlohmann::json body;
  std::string retryAfter;
};
Answer AnswerOf(const httplib::Result& result);

// Runs a command through the shell; its exit status.
int Shell(const std::string& command);

// The spinbolt-server program, started with `arguments` (and --listen
// 127.0.0.1:0 unless they name one); ready once it has said where it listens,
// or, as a replay worker (--worker), that its workers run.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> arguments);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  httplib::Client Client() const;
  // Sends `signal` and waits for the end; the exit status (128 + the signal
  // for a killed one).
  int Stop(int signal);

 private:
  pid_t pid_ = -1;
  int port_ = -1;
};

// Runs the program to its end; its exit status, standard output and error together.
int RunServerProgram(const std::vector<std::string>& arguments, std::string* output);

}  // namespace server_testing
