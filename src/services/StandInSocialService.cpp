/*
 * Imitates a social service inside the process. Requests queue their answers through Later, and
 * Update runs those that are due, so no callback runs inside the call that asked for it. Scores
 * live in the preferences as one JSON object and are read afresh at each use. A successful sign-in
 * sets authenticated_, which ReportScore and ShowLeaderboardUI both check. The board merges the
 * player's best score into a fixed list of rivals.
 */
#include "services/StandInSocialService.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

// ShowLeaderboardUI finds the player's place by walking this list once, so the scores must stay in
// descending order.
struct Rival {
  const char* name;
  int64_t score;
};

// The other players on the stand-in board, best first.
const std::vector<Rival>& Rivals() {
  static const std::vector<Rival> rivals{
      {"ArrowQueen", 512}, {"Bullseye_Max", 436}, {"Quiver77", 371},  {"SteadyHand", 318},
      {"Robin.H", 265},    {"KatyaLuk", 219},     {"TargetTom", 174}, {"Fletcher", 131},
      {"Lena_Bolt", 96},   {"Mika", 58},          {"Sam_Aim", 23},
  };
  return rivals;
}

// Parsing runs with exceptions off: broken text gives a discarded value, which is not an object
// and so takes the same path as valid JSON of another type. The damaged text stays in the
// preferences until a score is next written.
nlohmann::json StoredScores() {
  auto& prefs = engine::Platform::prefs();
  if (!prefs.HasKey(StandInSocialService::kScoresKey)) return nlohmann::json::object();
  auto scores =
      nlohmann::json::parse(prefs.GetString(StandInSocialService::kScoresKey), nullptr, false);
  if (!scores.is_object()) {
    engine::Log::Warning("Stand-in social: the stored scores are damaged; starting afresh");
    return nlohmann::json::object();
  }
  return scores;
}

}  // namespace

// An empty value signs in without a warning.
StandInSocialService::Mode StandInSocialService::ModeFromSetting(std::string_view value) {
  if (value == "fail") return Mode::Fail;
  if (value != "ok" && !value.empty()) {
    engine::Log::Warning("Stand-in social: unknown sign-in mode \"" + std::string(value) +
                         "\", signing in");
  }
  return Mode::Ok;
}

void StandInSocialService::Awake() {
  mode = ModeFromSetting(engine::Platform::settings().Get(kModeSetting));
}

// Asked at 12.0 s with a delay of 0.3 s, the answer runs in the first Update at or after 12.3 s.
void StandInSocialService::Later(std::function<void()> answer) {
  pending_.push_back({scene().time().unscaledTime + answerSeconds, std::move(answer)});
}

void StandInSocialService::Update() {
  // Answers asked for while these run wait for a later frame.
  const double now = scene().time().unscaledTime;
  // The stable partition keeps answers that fall due together in the order they were asked for.
  // They are moved out of pending_ before any runs, because an answer may call Later and grow that
  // vector during the loop.
  auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                          [now](const Pending& p) { return p.due <= now; });
  std::vector<Pending> due(std::make_move_iterator(pending_.begin()),
                           std::make_move_iterator(firstLater));
  pending_.erase(pending_.begin(), firstLater);
  for (auto& p : due) p.answer();
}

// The mode is read when the answer runs, not when sign-in is asked for. authenticated_ is set
// before the callback, so the callback can report a score straight away. If the service has gone
// by then, the answer is false.
void StandInSocialService::Authenticate(Answer answer) {
  Later([self = ref<StandInSocialService>(), answer = std::move(answer)] {
    StandInSocialService* service = self.get();
    const bool success = service && service->mode == Mode::Ok;
    if (success) service->authenticated_ = true;
    if (answer) answer(success);
  });
}

// Acceptance is decided and the score stored during the call; only the answer is delayed. A
// sign-in still pending therefore does not count. A kept 40 survives a report of 35, while an
// entry that is not an integer is replaced.
void StandInSocialService::ReportScore(int64_t score, const std::string& leaderboardId,
                                       Answer answer) {
  engine::Log::Info("Stand-in social: score " + std::to_string(score) + " sent");
  const bool accepted = authenticated_;
  if (accepted) {
    nlohmann::json scores = StoredScores();
    const auto kept = scores.find(leaderboardId);
    if (kept == scores.end() || !kept->is_number_integer() || kept->get<int64_t>() < score) {
      scores[leaderboardId] = score;
      engine::Platform::prefs().SetString(kScoresKey, scores.dump());
    }
  }
  Later([accepted, answer = std::move(answer)] {
    if (answer) answer(accepted);
  });
}

// An entry that is not an integer counts as no score.
std::optional<int64_t> StandInSocialService::BestScore(const std::string& leaderboardId) {
  const nlohmann::json scores = StoredScores();
  const auto kept = scores.find(leaderboardId);
  if (kept == scores.end() || !kept->is_number_integer()) return std::nullopt;
  return kept->get<int64_t>();
}

// The answer is a refusal, in keeping with OffersNames.
void StandInSocialService::DrawAnotherName(Answer answer) {
  Later([answer = std::move(answer)] {
    if (answer) answer(false);
  });
}

void StandInSocialService::ShowLeaderboardUI(const std::string& leaderboardId) {
  LeaderboardView* screen = view.get();
  if (screen && screen->isOpen()) return;
  if (!authenticated_) {
    engine::Log::Warning("Stand-in social: the leaderboard needs a signed-in player");
    return;
  }
  if (!screen) {
    engine::Log::Error("Stand-in social: no leaderboard screen to show");
    return;
  }
  // The player goes above rivals with the same score, and shares their rank.
  LeaderboardPage page;
  const auto best = BestScore(leaderboardId);
  // Without a score the player counts as placed already, so no entry is added and *best is never
  // read.
  bool placed = !best;
  for (const Rival& rival : Rivals()) {
    // A best of 318 goes in before the rival with 318, at index 3.
    if (!placed && *best >= rival.score) {
      page.top.push_back({0, "", *best, true});
      placed = true;
    }
    page.top.push_back({0, rival.name, rival.score, false});
  }
  // Reached with a score below the last rival's, such as 10 against 23.
  if (!placed) page.top.push_back({0, "", *best, true});
  for (size_t i = 0; i < page.top.size(); ++i) {
    // Each tie copies the rank above it, and the next distinct score returns to its index plus
    // one: with the player at 318, ranks run 1, 2, 3, 4, 4, 6.
    const bool tie = i > 0 && page.top[i].score == page.top[i - 1].score;
    page.top[i].rank = tie ? page.top[i - 1].rank : static_cast<int64_t>(i) + 1;
  }
  page.players = static_cast<int64_t>(page.top.size());
  screen->Open(LeaderboardView::Period::AllTime, false);
  screen->ShowPage(page);
}
