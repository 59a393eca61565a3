#pragma once
// A folder of a test's own, and a spinbolt-server in the test's process on
// a free port of 127.0.0.1, with a clock the test moves. Its replay workers
// start the spinbolt-server program; tests of the boards and of the game's
// client, whose scores no run made, rank every report as it comes.
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/SpinboltServer.h"

namespace server_testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// `setup` ranking every report as reported, with no replay workers.
server::ServerSetup Trusting(server::ServerSetup setup = {});

// A moment to start the clock at: Wednesday 15 May 2024, 12:00 UTC.
inline constexpr int64_t kWednesdayNoon = 1715774400000;

// A server in this process, answering on 127.0.0.1.
class LiveServer {
 public:
  explicit LiveServer(server::ServerSetup setup);
  ~LiveServer();
  LiveServer(const LiveServer&) = delete;
  LiveServer& operator=(const LiveServer&) = delete;

  server::Store& store() { return spinbolt_->store(); }
  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  httplib::Client Client() const;
  void MoveClock(int64_t ms) { now_ += ms; }
  int64_t now() const { return now_; }

 private:
  std::atomic<int64_t> now_{kWednesdayNoon};
  std::unique_ptr<server::SpinboltServer> spinbolt_;
  std::thread thread_;
  int port_ = -1;
};

}  // namespace server_testing
