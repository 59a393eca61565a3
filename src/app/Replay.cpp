/*
 * Plays a recording's text line by line in an offline game kept in memory and reports whether it
 * ends as the recording claims. ReplayRecording checks the size, takes a process-wide lock and
 * quiets the log; Replay then swaps the platform services, builds a session on an empty scene and
 * feeds the lines to one RunReplay, which carries the state from line to line. The first line that
 * fails stops the replay, and agreement is reported only once an end line has been accepted.
 */
#include "app/Replay.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/audio/Audio.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace app {

namespace {

// The session's first scene, before the recording's run builds the game.
class NothingYet : public SceneHooks {
 public:
  void Build(engine::Scene&) override {}
  nlohmann::json State(engine::Scene&) override { return nlohmann::json::object(); }
  bool HasAutoplayer() const override { return false; }
  bool AutoplayTapsNow(engine::Scene&) override { return false; }
};

// The game's services for a replay: nothing outlives it or leaves the process.
void SetUpReplayPlatform() {
  AppOptions options;
  options.offline = true;
  SetUpPlatform(options);
  engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
  engine::Platform::SetDevice(
      std::make_unique<engine::HeadlessDevice>([](const std::string&) { return false; }));
  engine::Audio::SetBackend(nullptr);
}

ReplayOutcome Refused(RunReplay::Fault fault, std::string reason) {
  ReplayOutcome outcome;
  outcome.fault = fault;
  outcome.reason = std::move(reason);
  return outcome;
}

// Echo on standard error off for the replay, back as it was after.
class QuietLog {
 public:
  QuietLog() : echoed_(engine::Log::EchoesToStderr()) { engine::Log::SetEchoToStderr(false); }
  ~QuietLog() { engine::Log::SetEchoToStderr(echoed_); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  bool echoed_;
};

ReplayOutcome Replay(std::string_view recording, long maxFrames) {
  SetUpReplayPlatform();
  // Built after the services are swapped, so that what the session asks of the platform comes from
  // the replay's own.
  GameSession session(AppOptions{}, std::make_unique<NothingYet>());
  SessionHost host(session, {});
  RunReplay replay(host, maxFrames);
  std::istringstream lines{std::string(recording)};
  std::string line, error;
  // Blank and comment lines count too, so the number in a message is the line's place in the text.
  for (int number = 1; std::getline(lines, line); ++number) {
    const auto words = ScriptWords(line);
    if (words.empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (!RunReplay::Handles(words[0])) {
      return Refused(RunReplay::Fault::Malformed, where + "not a line of a recorded run");
    }
    if (!replay.Run(words, line, error)) {
      ReplayOutcome outcome = Refused(replay.fault(), where + error);
      // There is an ending only if the failing line is the end line or comes after it; otherwise
      // the outcome keeps Playing and zeros.
      if (const auto& ending = replay.ending()) {
        outcome.end = ending->end;
        outcome.points = ending->points;
        outcome.frames = ending->frames;
      }
      return outcome;
    }
  }
  const auto& ending = replay.ending();
  // A text cut off after its last event passes every line, so running out of lines is no proof of
  // an end.
  if (!ending) return Refused(RunReplay::Fault::Malformed, "the recording has no end line");
  ReplayOutcome outcome;
  outcome.agrees = true;
  outcome.end = ending->end;
  outcome.points = ending->points;
  outcome.frames = ending->frames;
  return outcome;
}

}  // namespace

ReplayOutcome ReplayRecording(std::string_view recording, long maxFrames) {
  if (recording.size() > run_recording::kMaxBytes) {
    return Refused(RunReplay::Fault::TooLong,
                   "too long: " + std::to_string(recording.size()) + " bytes");
  }
  // Locals go in reverse order: the log's echo is restored before the lock is released, so the
  // next replay reads the caller's setting and not the silenced one.
  static std::mutex oneAtATime;
  const std::lock_guard<std::mutex> lock(oneAtATime);
  const QuietLog quiet;
  // A caller can lower the limit but not raise it: 500 stays 500, and anything above kMaxFrames
  // becomes kMaxFrames.
  ReplayOutcome outcome = Replay(recording, std::min(maxFrames, run_recording::kMaxFrames));
  engine::Audio::SetBackend(nullptr);
  return outcome;
}

}  // namespace app
