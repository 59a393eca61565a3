#pragma once
// Helpers of the platform tests: a scratch directory and a log recorder.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine::testing {

// A fresh directory under the system's temporary directory, removed at the end.
class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("spinbolt-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Sets (or, given nullopt, unsets) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  std::string name_;
  std::optional<std::string> old_;
};

// Records every log line while it lives, with standard error silenced.
class LogRecorder {
 public:
  LogRecorder() {
    Log::SetEchoToStderr(false);
    Log::SetReceiver([this](const std::string& text, const std::string&, LogKind kind) {
      lines.push_back({kind, text});
    });
  }
  ~LogRecorder() {
    Log::SetReceiver({});
    Log::SetEchoToStderr(true);
  }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  bool Contains(LogKind kind, const std::string& part) const {
    for (const auto& line : lines) {
      if (line.kind == kind && line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  bool AnyContains(const std::string& part) const {
    for (const auto& line : lines) {
      if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  struct Line {
    LogKind kind;
    std::string text;
  };
  std::vector<Line> lines;
};

}  // namespace engine::testing
