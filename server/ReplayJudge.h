#pragma once
// Scores judged by their recorded runs. Before a report is stored, its
// recording is read, not played: it must name this server's build and data
// files ("another version" otherwise: the server replays only the build it
// serves), and end with a run lost or finished at the reported score. What
// passes waits for a replay worker, whose replay of the run settles it.
//
// A run left from the pause is not ranked: it is no run the game counts as
// played out, and leaving at a chosen moment is no score to compare.
#include <string>
#include <string_view>

#include "app/Replay.h"
#include "server/ScoreVerifier.h"

namespace server {

// The first words of every reason a report is rejected for; what follows
// them says more. The replay's own faults add theirs (RunReplay::Name).
namespace rejection {
inline constexpr std::string_view kNoRecording = "no recording";
inline constexpr std::string_view kAnotherScore = "another score";
inline constexpr std::string_view kNotOver = "not lost or finished";
inline constexpr std::string_view kReplayFailed = "the replay failed";
}  // namespace rejection

class ReplayJudge final : public ScoreVerifier {
 public:
  // Knows this build and the hash of its data files.
  ReplayJudge();

  Verdict Judge(const ScoreReport& report) override;

  // The verdict on a report of `score` once its run has been played again.
  static Verdict OfReplay(int score, const app::ReplayOutcome& outcome);

 private:
  std::string build_, data_;
};

}  // namespace server
