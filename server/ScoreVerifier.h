#pragma once
// What stands between a score report and the board. A verifier judges each
// well-formed report of a signed-in player before it is stored: accepted
// (ranked at once), pending (kept in the store until a replay worker settles
// it), or rejected with a reason (answered 422, nothing stored). The server
// judges by the run's recording (ReplayJudge).
#include <string>

#include "server/Store.h"

namespace server {

struct Verdict {
  enum class Kind { Accepted, Pending, Rejected };
  Kind kind = Kind::Accepted;
  std::string reason;  // why it was rejected
};

class ScoreVerifier {
 public:
  virtual ~ScoreVerifier() = default;
  virtual Verdict Judge(const ScoreReport& report) = 0;
};

// Ranks every report as reported: for the tests of the boards and the load
// benchmark, whose scores no run made. The command line cannot choose it.
class RankAsReported final : public ScoreVerifier {
 public:
  Verdict Judge(const ScoreReport&) override { return {}; }
};

}  // namespace server
