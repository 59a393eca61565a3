#pragma once
// What stands between a score report and the board. A verifier judges each
// well-formed report of a signed-in player: accepted (ranked at once),
// pending (kept in the store until it is settled), or rejected with a reason
// (answered 422, nothing stored). Today's verifier ranks scores as they are
// reported; one that plays the recorded run again can take its place.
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

class RankAsReported final : public ScoreVerifier {
 public:
  Verdict Judge(const ScoreReport&) override { return {}; }
};

}  // namespace server
