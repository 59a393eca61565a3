/*
 * Gives a test two observers that start in their constructors and clean up in their destructors:
 * one collects log text, the other serves HTTP from its own thread. Handlers and test code share
 * the reply, the recorded requests and the stop flag under one mutex. A test checks running(),
 * sets the reply with Answer, lets the client fetch from Url, and then reads queries().
 */
#pragma once
// Helpers of the services' tests: the log lines of one test, and a
// configuration server on a free port of 127.0.0.1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"

namespace services_testing {

// Every log line written while it lives, standard error silenced.
class LogLines {
 public:
  // The receiver captures this object's address, which is why copying is deleted. Two overlapping
  // instances would cut each other off, as the destructor removes whatever receiver is set.
  LogLines() {
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetReceiver([this](const std::string& text, const std::string&, engine::LogKind) {
      lines.push_back(text);
    });
  }
  ~LogLines() {
    engine::Log::SetReceiver({});
    engine::Log::SetEchoToStderr(true);
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // Compares whole lines; AnyContains is the one for a part of a line.
  long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
  bool Has(const std::string& line) const { return Count(line) > 0; }
  bool AnyContains(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  std::vector<std::string> lines;
};

// Answers the configuration paths with `body` and `status`; "/slow" answers
// only when the server stops, "/big" with `bigBytes` bytes.
class ConfigServer {
 public:
  // 71680 spaces, and with the closing "{}" a body of 71682 bytes.
  static constexpr std::size_t kBigBytes = 70 * 1024;

  ConfigServer() {
    auto answer = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      // Only the two configuration paths are recorded, so requests to "/slow" and "/big" do not
      // show up in queries().
      queries_.push_back(req.path + "?r=" + req.get_param_value("r"));
      res.status = status_;
      res.set_content(body_, "application/json");
    };
    server_.Get("/config", answer);
    server_.Get("/varodure_durede_virizo", answer);
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // Waiting releases the mutex, so Answer and queries() do not block meanwhile. After 5 s the
      // reply goes out even if the server has not stopped.
      released_.wait_for(lock, std::chrono::seconds(5), [this] { return stopping_; });
      res.set_content("{}", "application/json");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kBigBytes, ' ') + "{}", "application/json");
    });
    // One request per connection, so an idle connection does not keep a worker thread waiting at
    // shutdown.
    server_.set_keep_alive_max_count(1);
    // Binding before the thread starts means the port is known when the constructor ends. A failed
    // bind shows in running() rather than as an exception.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~ConfigServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    // Must come before the join: a waiting "/slow" handler would otherwise hold up the server's
    // end until its 5 s are over.
    released_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  ConfigServer(const ConfigServer&) = delete;
  ConfigServer& operator=(const ConfigServer&) = delete;

  bool running() const { return port_ > 0 && server_.is_running(); }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  void Answer(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
  }
  // "path?r=N" of every configuration request so far.
  std::vector<std::string> queries() const {
    std::lock_guard lock(mutex_);
    return queries_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  // Guards the stop flag, the body, the status and the recorded requests; mutable so that the
  // const queries() can lock it.
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::string body_ = "{}";
  int status_ = 200;
  std::vector<std::string> queries_;
};

}  // namespace services_testing
