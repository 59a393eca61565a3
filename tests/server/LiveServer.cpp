/*
 * Runs a whole server on a thread of the test's process and returns from the constructor once it
 * answers over HTTP. The server reads its time from `now_`, which the test moves from another
 * thread, hence the atomic. The destructor stops the server and joins the thread before the
 * members they use go away.
 */
#include "server/LiveServer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>

namespace server_testing {

TempDir::TempDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "spinbolt-server-XXXXXX").string();
  // mkdtemp writes the name it chose over the six X in place, so the pattern has to be a buffer
  // that can be changed.
  path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
  // A destructor must not throw, so the overload that reports through an error code is used and a
  // folder left behind fails no test.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

LiveServer::LiveServer(server::ServerSetup setup) {
  setup.threads = 16;
  if (setup.replays.program.empty()) setup.replays.program = SPINBOLT_SERVER_BINARY;
  spinbolt_ = std::make_unique<server::SpinboltServer>(setup, [this] { return now_.load(); });
  // Port 0 lets the system pick a free port, so that tests can run side by side.
  port_ = spinbolt_->Bind("127.0.0.1", 0);
  EXPECT_GT(port_, 0);
  thread_ = std::thread([this] { spinbolt_->Run(); });
  // Stopping is lost on a server whose loop has not started yet.
  auto client = Client();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!client.Get("/v1/health") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

server::ServerSetup Trusting(server::ServerSetup setup) {
  setup.verifier = std::make_shared<server::RankAsReported>();
  setup.replays.workers = 0;
  return setup;
}

LiveServer::~LiveServer() {
  spinbolt_->Stop();
  if (thread_.joinable()) thread_.join();
}

httplib::Client LiveServer::Client() const {
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  return client;
}

}  // namespace server_testing
