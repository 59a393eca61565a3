/*
 * Gives the verdict on a reported score in two steps. Judge looks at the first and last lines of
 * the recording and answers Rejected or Pending, so the costly replay is kept for reports that
 * agree with their own recording. OfReplay then compares the score with what the replay reached
 * and answers Accepted or Rejected. Both refuse a run that was neither lost nor finished.
 */
#include "server/ReplayJudge.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "app/ScriptDriver.h"
#include "scene/GameData.h"
#include "services/RunRecording.h"

namespace server {

namespace {

namespace rr = run_recording;
using Fault = app::RunReplay::Fault;

Verdict Rejected(std::string_view why, const std::string& detail) {
  return {Verdict::Kind::Rejected, std::string(why) + ": " + detail};
}

bool Ranked(rr::RunEnd end) {
  return end == rr::RunEnd::Lost || end == rr::RunEnd::Finished;
}

std::string NotOver(rr::RunEnd end) {
  return end == rr::RunEnd::Left ? "the run was left from the pause"
                                 : "the run was still being played";
}

// The first and the last line of a recording that say something.
std::pair<std::vector<std::string>, std::vector<std::string>> FirstAndLast(
    const std::string& recording) {
  std::istringstream lines(recording);
  std::vector<std::string> first, last;
  for (std::string line; std::getline(lines, line);) {
    auto words = app::ScriptWords(line);
    if (words.empty()) continue;
    // Copied to first before the move to last, so a recording of one line gives the same words for
    // both; an empty one gives two empty lists, which Judge refuses as malformed.
    if (first.empty()) first = words;
    last = std::move(words);
  }
  return {std::move(first), std::move(last)};
}

}  // namespace

ReplayJudge::ReplayJudge() : build_(rr::BuildName()), data_(scene::PlayDataHash()) {}

Verdict ReplayJudge::Judge(const ScoreReport& report) {
  if (report.recording.empty()) {
    return Rejected(rejection::kNoRecording, "a score is ranked only with the run that made it");
  }
  const auto [first, last] = FirstAndLast(report.recording);
  if (first.size() != 3 || first[0] != rr::kBuild) {
    return Rejected(app::RunReplay::Name(Fault::Malformed),
                    "a recording begins with the build it was played on");
  }
  if (first[1] != build_ || first[2] != data_) {
    return Rejected(app::RunReplay::Name(Fault::AnotherVersion),
                    "the run was played on " + first[1] + " with data " + first[2] +
                        "; this server replays " + build_ + " with data " + data_);
  }
  // A number too large for an int is still read to its end and leaves this at -1, which no score
  // of zero or more equals.
  int points = -1;
  const auto end =
      last.size() == 5 && last[0] == rr::kEnd ? rr::RunEndNamed(last[2]) : std::nullopt;
  // The whole word must be a number: 120x stops at the x and is refused.
  const bool counted =
      end && std::from_chars(last[3].data(), last[3].data() + last[3].size(), points).ptr ==
                 last[3].data() + last[3].size();
  if (!counted) {
    return Rejected(app::RunReplay::Name(Fault::Malformed), "a recording ends with its end line");
  }
  if (!Ranked(*end)) return Rejected(rejection::kNotOver, NotOver(*end));
  if (points != report.score) {
    return Rejected(rejection::kAnotherScore, "the recording ends with " + std::to_string(points) +
                                                  " points, the report says " +
                                                  std::to_string(report.score));
  }
  return {Verdict::Kind::Pending, {}};
}

Verdict ReplayJudge::OfReplay(int score, const app::ReplayOutcome& outcome) {
  // Tested before agrees, so a run that replays to other points is rejected for its score and not
  // under the fault's name. With equal points it goes on to the next check.
  if (outcome.fault == Fault::AnotherEnd && outcome.points != score) {
    return Rejected(rejection::kAnotherScore, "the run replays to " +
                                                  std::to_string(outcome.points) + " points (" +
                                                  outcome.reason + ")");
  }
  if (!outcome.agrees) return Rejected(app::RunReplay::Name(outcome.fault), outcome.reason);
  if (!Ranked(outcome.end)) return Rejected(rejection::kNotOver, NotOver(outcome.end));
  // Judge compared the report with the recording's end line; this compares it with the points the
  // replay itself reached.
  if (outcome.points != score) {
    return Rejected(rejection::kAnotherScore,
                    "the run replays to " + std::to_string(outcome.points) + " points");
  }
  return {Verdict::Kind::Accepted, {}};
}

}  // namespace server
