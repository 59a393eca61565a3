#pragma once
// One server: its store, the API, the page and the configuration on one
// HTTP (or HTTPS) listener with a pool of request threads, and the workers
// that replay the reported runs.
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server/Api.h"
#include "server/ConfigDocument.h"
#include "server/NameBook.h"
#include "server/OpenStore.h"
#include "server/ReplayWorkers.h"
#include "server/ScoreVerifier.h"
#include "server/Settlements.h"
#include "server/SiteFiles.h"

namespace server {

struct ServerSetup {
  StoreAddress store;
  std::filesystem::path site;    // empty: no page
  std::filesystem::path config;  // empty: no configuration document
  std::filesystem::path tlsCert, tlsKey;
  ApiLimits limits;
  std::string trustedProxy;
  size_t threads = 64;
  // How reports are judged before they are stored; none: by their recorded
  // runs (ReplayJudge), settled by replay workers.
  std::shared_ptr<ScoreVerifier> verifier;
  ReplaySettings replays;  // this process's workers
};

// Milliseconds since 1970, UTC.
int64_t SystemClock();

class SpinboltServer {
 public:
  // Opens (and migrates) the store; throws StoreUnavailable or
  // std::runtime_error with a message for the operator.
  explicit SpinboltServer(const ServerSetup& setup, Api::Clock clock = SystemClock);
  ~SpinboltServer();

  Store& store() { return *store_; }
  bool tls() const { return tls_; }

  // The port bound (the one asked for, or a free one for 0); -1 when it cannot be bound.
  int Bind(const std::string& host, int port);
  // Serves until Stop().
  void Run();
  void Stop();

 private:
  std::unique_ptr<Store> store_;
  std::shared_ptr<ScoreVerifier> verifier_;
  Settlements settlements_;
  std::unique_ptr<ReplayWorkers> workers_;
  std::unique_ptr<Api> api_;
  std::unique_ptr<SiteFiles> site_;
  ConfigDocument config_;
  std::unique_ptr<httplib::Server> http_;
  bool tls_ = false;
};

}  // namespace server
