#pragma once
// Plays a recorded run again through the driver's host: the recording's lines
// build, config, stored, run, "+FRAMES EVENT" and end (services/RunRecording.h).
// `run` starts a fresh game in memory (the data folder is left alone),
// offline, in the state the run began in; each event comes in its frame; `end`
// plays the run's last frames and checks that it ends as the recording says.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/DriverHost.h"
#include "services/RunRecording.h"

namespace app {

class RunReplay {
 public:
  // Why a recording cannot be played to the end it claims.
  enum class Fault { None, AnotherVersion, Malformed, ImpossibleInput, TooLong, AnotherEnd };
  static std::string_view Name(Fault fault);

  struct Ending {
    run_recording::RunEnd end = run_recording::RunEnd::Playing;
    int points = 0;
    int coins = 0;
    long frames = 0;
  };

  // A run may last `maxFrames` frames at most.
  explicit RunReplay(DriverHost& host, long maxFrames = run_recording::kMaxFrames)
      : host_(host), maxFrames_(maxFrames) {}

  // Whether a line that starts with `word` is the recording's.
  static bool Handles(std::string_view word);
  // Carries out one line of a recording; false, with `error` and fault(), when it cannot.
  bool Run(const std::vector<std::string>& words, const std::string& line, std::string& error);

  Fault fault() const { return fault_; }
  // How the replayed run stood at its "end" line (set also when it ends
  // otherwise than the recording says).
  const std::optional<Ending>& ending() const { return ending_; }

 private:
  bool Build(const std::vector<std::string>& words, std::string& error);
  bool Config(const std::string& line, std::string& error);
  bool Stored(const std::vector<std::string>& words, std::string& error);
  bool Start(const std::vector<std::string>& words, std::string& error);
  bool Event(const std::vector<std::string>& words, const std::string& line, std::string& error);
  bool End(const std::vector<std::string>& words, std::string& error);
  // Runs the run's frames up to (not including) `frame`.
  bool RunTo(long frame, std::string& error);
  bool Fail(Fault fault, std::string message, std::string& error);

  DriverHost& host_;
  long maxFrames_;
  Fault fault_ = Fault::None;
  bool built_ = false;
  bool started_ = false;
  bool ended_ = false;
  std::string config_ = "{}";
  std::vector<std::pair<std::string, int>> prefs_;
  long frame_ = 0;      // frames of the run played so far
  long lastEvent_ = 0;  // the frame of the last event
  std::optional<Ending> ending_;
};

}  // namespace app
