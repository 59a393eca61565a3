#pragma once
// Runs a script of driver commands, one a line ('#' starts a comment):
// wait, frames, tap, press, hold, drag, select, key back, autoplay, state,
// buttons, texts, prefs, shot, clock, record, quit, and the lines of a
// recorded run (RunReplay.h). Command output goes to `out`, one JSON object a
// line; errors go to the log. A bad command ends the script with status 2.
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/DriverHost.h"
#include "app/RunReplay.h"

namespace app {

// The words of a script line, a comment ('#' on) left out.
std::vector<std::string> ScriptWords(const std::string& line);

class ScriptDriver {
 public:
  ScriptDriver(DriverHost& host, std::ostream& out) : host_(host), out_(out) {}

  // Returns the process exit status: 0 at the end or on `quit`, 2 on a bad line.
  int Run(std::istream& script);
  // Runs one line; false (with `error` set) when it cannot be carried out.
  bool RunLine(const std::string& line, std::string& error);
  bool quitRequested() const { return quit_; }
  const RunReplay& replay() const { return replay_; }

 private:
  bool Advance(double seconds, std::string& error);
  void Print(const nlohmann::json& line);
  void Frames(long count);
  bool Tap(const std::vector<std::string>& args, std::string& error);

  bool Record(const std::string& file, std::string& error);

  DriverHost& host_;
  std::ostream& out_;
  RunReplay replay_{host_};
  bool quit_ = false;
};

}  // namespace app
