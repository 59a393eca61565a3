/*
 * Imitates a social service on the device itself. Answers to sign-ins and score reports wait in a
 * queue until Update, and the best score for each leaderboard is kept as JSON in the prefs. A
 * successful sign-in sets authenticated_, which both storing a score and opening the leaderboard
 * require. The screen merges the stored best with a fixed list of rivals, and one screen is open
 * at a time.
 */
#include "services/StandInSocialService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "services/StandInLeaderboardView.h"

namespace {

// The other players on the stand-in board, best first.
const std::vector<LeaderboardEntry>& Rivals() {
  static const std::vector<LeaderboardEntry> rivals{
      {"ArrowQueen", 512}, {"Bullseye_Max", 436}, {"Quiver77", 371},  {"SteadyHand", 318},
      {"Robin.H", 265},    {"KatyaLuk", 219},     {"TargetTom", 174}, {"Fletcher", 131},
      {"Lena_Bolt", 96},   {"Mika", 58},          {"Sam_Aim", 23},
  };
  return rivals;
}

// Maps a leaderboard id to its best score. A missing key, broken text or JSON of another type,
// such as an array, gives an empty object, so callers can look up and assign by id without
// checking.
nlohmann::json StoredScores() {
  auto& prefs = engine::Platform::prefs();
  if (!prefs.HasKey(StandInSocialService::kScoresKey)) return nlohmann::json::object();
  // The last argument turns parse exceptions off: broken text gives a discarded value, which the
  // is_object test rejects.
  auto scores =
      nlohmann::json::parse(prefs.GetString(StandInSocialService::kScoresKey), nullptr, false);
  if (!scores.is_object()) {
    engine::Log::Warning("Stand-in social: the stored scores are damaged; starting afresh");
    return nlohmann::json::object();
  }
  return scores;
}

}  // namespace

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

void StandInSocialService::Later(std::function<void()> answer) {
  // Unscaled time lets answers arrive even while the game's clock stands still.
  pending_.push_back({scene().time().unscaledTime + answerSeconds, std::move(answer)});
}

void StandInSocialService::Update() {
  // Answers asked for while these run wait for a later frame.
  const double now = scene().time().unscaledTime;
  auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                          [now](const Pending& p) { return p.due <= now; });
  std::vector<Pending> due(std::make_move_iterator(pending_.begin()),
                           std::make_move_iterator(firstLater));
  // Due answers leave the queue before they run, so one of them may call Authenticate or
  // ReportScore without disturbing the loop.
  pending_.erase(pending_.begin(), firstLater);
  for (auto& p : due) p.answer();
}

void StandInSocialService::Authenticate(Answer answer) {
  Later([self = ref<StandInSocialService>(), answer = std::move(answer)] {
    StandInSocialService* service = self.get();
    // The mode is read when the answer runs, not when it was asked for. authenticated_ is set
    // before the caller hears of it, so a score can be reported from inside the answer.
    const bool success = service && service->mode == Mode::Ok;
    if (success) service->authenticated_ = true;
    if (answer) answer(success);
  });
}

void StandInSocialService::ReportScore(int64_t score, const std::string& leaderboardId,
                                       Answer answer) {
  engine::Log::Info("Stand-in social: score " + std::to_string(score) + " sent");
  // Decided at the time of the report: a score sent before sign-in completes is not stored and is
  // answered with false, even if the sign-in succeeds in the meantime.
  const bool accepted = authenticated_;
  if (accepted) {
    nlohmann::json scores = StoredScores();
    const auto kept = scores.find(leaderboardId);
    // Only a higher score replaces the kept one: with 120 stored, 90 and 120 change nothing and
    // 150 is written. An entry that is not an integer is overwritten.
    if (kept == scores.end() || !kept->is_number_integer() || kept->get<int64_t>() < score) {
      scores[leaderboardId] = score;
      engine::Platform::prefs().SetString(kScoresKey, scores.dump());
    }
  }
  Later([accepted, answer = std::move(answer)] {
    if (answer) answer(accepted);
  });
}

std::optional<int64_t> StandInSocialService::BestScore(const std::string& leaderboardId) {
  const nlohmann::json scores = StoredScores();
  const auto kept = scores.find(leaderboardId);
  if (kept == scores.end() || !kept->is_number_integer()) return std::nullopt;
  return kept->get<int64_t>();
}

void StandInSocialService::ShowLeaderboardUI(const std::string& leaderboardId) {
  // A screen that is already open stays as it is, with the board it was given.
  if (viewRoot_) return;
  if (!authenticated_) {
    engine::Log::Warning("Stand-in social: the leaderboard needs a signed-in player");
    return;
  }
  if (!leaderboardView) {
    engine::Log::Error("Stand-in social: no leaderboard screen to show");
    return;
  }
  auto root = scene().Instantiate(leaderboardView);
  auto* view = root ? root->GetComponentInChildren<StandInLeaderboardView>(true) : nullptr;
  if (!view) {
    engine::Log::Error("Stand-in social: a leaderboard screen without its StandInLeaderboardView");
    if (root) scene().Destroy(root);
    return;
  }
  viewRoot_ = root;
  view_ = view->ref<StandInLeaderboardView>();
  // A copy, because the rivals list is shared between calls and must not gain the player's entry.
  std::vector<LeaderboardEntry> board = Rivals();
  if (const auto best = BestScore(leaderboardId)) board.push_back({"", *best, true});
  // The player goes above rivals with the same score.
  std::stable_sort(board.begin(), board.end(), [](const auto& a, const auto& b) {
    // A best score of 174 ties with TargetTom and puts the player above him, at rank 7.
    return a.score != b.score ? a.score > b.score : a.player && !b.player;
  });
  view->Show(board);
  view->OnCloseRequested.AddListener(ref<StandInSocialService>(), &StandInSocialService::CloseView);
}

void StandInSocialService::CloseView() {
  if (auto root = viewRoot_) scene().Destroy(root);
  // With this cleared, ShowLeaderboardUI can open a new screen.
  viewRoot_.reset();
  view_.reset();
}
