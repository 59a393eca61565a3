#pragma once
// A recorded run (services/RunRecording.h) played again with no window, no
// sound device and no art painted: the call the service makes before it
// ranks a reported score. It answers how the replayed run ended, and why it
// is not the run the recording claims when it is not: another build or data
// files, malformed text, an impossible input (a press of a button that is not
// there), a run far longer than any run, or another end or score.
//
// A call never writes a file or reaches the network, never crashes and never
// hangs: a recording may hold at most run_recording::kMaxBytes and a run
// kMaxFrames frames. It takes over the process's game services (preferences,
// HTTP, device, settings, sound) and silences the log on standard error while
// it runs; one replay runs at a time in a process, and calls from other
// threads wait for it. Workers that replay side by side run as processes.
#include <string>
#include <string_view>

#include "app/RunReplay.h"
#include "services/RunRecording.h"

namespace app {

struct ReplayOutcome {
  // The run replays to the end and the points its recording claims.
  bool agrees = false;
  RunReplay::Fault fault = RunReplay::Fault::None;
  std::string reason;  // a line for the log when it does not agree
  // Where the replayed run got to (Playing, 0 points when it got nowhere).
  run_recording::RunEnd end = run_recording::RunEnd::Playing;
  int points = 0;
  long frames = 0;
};

// `maxFrames` (at most run_recording::kMaxFrames) bounds the run for callers
// that must be quicker still (the fuzzer).
ReplayOutcome ReplayRecording(std::string_view recording,
                              long maxFrames = run_recording::kMaxFrames);

}  // namespace app
