/*
 * Talks to the leaderboard server without blocking the game. A method hands its HTTP request and a
 * handler to Send, and Update runs the handler once the request is done; answers known at once
 * take the same road through Later. The handlers share one identity: Awake reads it from the
 * preferences, SignedUp makes it, DrawAnotherName changes its name and ForgetIfUnknown drops it.
 * Leaderboard answers go through PageOf both on arrival and when read back from the preferences,
 * so stored text gets the same checks as fresh text.
 */
#include "services/ServerSocialService.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "common/LanguageService.h"
#include "common/Languages.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "services/RunRecorder.h"

namespace {

using Period = LeaderboardView::Period;
using nlohmann::json;

constexpr size_t kMaxNameBytes = 100;
constexpr size_t kMaxRows = 100;

// One to 128 lowercase hex digits. Player ids are held to this too, and LoadBoard relies on it: it
// puts the id into a query without escaping, which works because no character with a meaning in a
// URL passes here.
bool IsToken(const json& value) {
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  return !text.empty() && text.size() <= 128 && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  });
}

// The limit counts bytes, not characters: a name of 34 three-byte UTF-8 characters has 102 bytes
// and is refused.
bool IsName(const json& value) {
  return value.is_string() && !value.get_ref<const std::string&>().empty() &&
         value.get_ref<const std::string&>().size() <= kMaxNameBytes;
}

// A run's report names the run, so that the same report sent twice is one.
// Not the game's random source: drawing from it would change the game.
std::string RunId() {
  std::random_device device;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    // Eight digits and the closing zero. The padding in %08x keeps each part at full width (42
    // gives 0000002a), so an id has 32 characters.
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    id += part;
  }
  return id;
}

// The word is both the query's value and the key of the kept page in the preferences. Changing one
// here also loses sight of pages already stored under the old word.
const char* PeriodName(Period period) {
  return period == Period::Week ? "week" : "all";
}

// Ranks count from 1 and scores from 0, both as JSON integers: a score written as 3.0 is a
// floating-point number to the parser and fails the row.
std::optional<LeaderboardRow> RowOf(const json& row, const std::string& playerId) {
  if (!row.is_object()) return std::nullopt;
  const auto rank = row.find("rank"), name = row.find("name"), score = row.find("score"),
             id = row.find("id");
  if (rank == row.end() || !rank->is_number_integer() || rank->get<int64_t>() < 1 ||
      name == row.end() || !IsName(*name) || score == row.end() || !score->is_number_integer() ||
      score->get<int64_t>() < 0 || id == row.end() || !id->is_string()) {
    return std::nullopt;
  }
  // Without the test for an empty playerId, a row with an empty id would be marked as the player's
  // own while nobody is signed in.
  return LeaderboardRow{rank->get<int64_t>(), name->get<std::string>(), score->get<int64_t>(),
                        !playerId.empty() && id->get<std::string>() == playerId};
}

// The server's answer as a page, or nothing when it is not one.
std::optional<LeaderboardPage> PageOf(const json& answer, const std::string& playerId) {
  if (!answer.is_object()) return std::nullopt;
  LeaderboardPage page;
  const auto players = answer.find("players");
  if (players == answer.end() || !players->is_number_integer()) return std::nullopt;
  page.players = players->get<int64_t>();
  // Both lists must be present, if only empty, even when LoadBoard asked without a player. One bad
  // row, or more than kMaxRows of them, rejects the whole page, so the screen does not get a
  // ranking with gaps.
  for (const auto& [key, rows] : {std::pair{"top", &page.top}, std::pair{"around", &page.around}}) {
    const auto list = answer.find(key);
    if (list == answer.end() || !list->is_array() || list->size() > kMaxRows) return std::nullopt;
    for (const json& entry : *list) {
      auto row = RowOf(entry, playerId);
      if (!row) return std::nullopt;
      rows->push_back(std::move(*row));
    }
  }
  // A report of the player's still waiting for the server's replay of its run.
  if (const auto pending = answer.find("pending"); pending != answer.end() && !pending->is_null()) {
    // Absent or null is fine and leaves the page's default; a value of the wrong kind rejects the
    // page like a bad row.
    if (!pending->is_number_integer() || pending->get<int64_t>() < 0) return std::nullopt;
    page.pending = pending->get<int64_t>();
  }
  return page;
}

// The result is an object in each case, which callers need because value() throws on other JSON
// types. It maps a period's word to {"at": ticks, "answer": the server's document}. Damaged text
// stays stored until BoardArrived next writes a page over it.
json KeptBoards() {
  auto& prefs = engine::Platform::prefs();
  if (!prefs.HasKey(ServerSocialService::kBoardKey)) return json::object();
  auto kept = engine::ParseJson(prefs.GetString(ServerSocialService::kBoardKey));
  if (kept && kept->is_object()) return *kept;
  engine::Log::Warning("Online: the kept leaderboard is damaged; it is left out");
  return json::object();
}

}  // namespace

void ServerSocialService::Awake() {
  // Paths given to Url begin with a slash, so those at the end of the address are cut, however
  // many there are. An unset address stays empty.
  server_ = engine::Platform::settings().Get(kServerSetting);
  while (!server_.empty() && server_.back() == '/') server_.pop_back();
  auto& prefs = engine::Platform::prefs();
  // Either key alone leads into the check, so half an identity is reported as damaged. A first run
  // has neither and passes silently.
  if (prefs.HasKey(kPlayerKey) || prefs.HasKey(kTokenKey)) {
    const auto player = engine::ParseJson(prefs.GetString(kPlayerKey));
    const json token = prefs.GetString(kTokenKey);
    // The order matters: value() throws on anything but an object, while a missing field becomes
    // null and then fails IsToken or IsName. The token is wrapped in a JSON value above only so
    // that IsToken can take it.
    if (player && player->is_object() && IsToken(player->value("id", json())) &&
        IsName(player->value("name", json())) && IsToken(token)) {
      identity_ = Identity{(*player)["id"], token.get<std::string>(), (*player)["name"]};
    } else {
      engine::Log::Warning(
          "Online: the stored player is damaged; the next sign-in makes a new one");
    }
  }
  // The chosen period is not passed on, because ShowLeaderboardUI reads it from the screen. The
  // scene must set the view before Awake, or no listener is added.
  if (auto screen = view) {
    screen->OnPeriodChosen.AddListener(
        ref<ServerSocialService>(), [](ServerSocialService& s, int) { s.ShowLeaderboardUI({}); });
  }
}

std::string ServerSocialService::Url(const std::string& path) const {
  return server_ + path;
}

// The entry shares ownership of the request until its handler has run, so callers need not keep
// it.
void ServerSocialService::Send(std::shared_ptr<engine::HttpRequest> request, Handler then) {
  pending_.push_back({std::move(request), std::move(then)});
}

void ServerSocialService::Later(std::function<void()> answer) {
  later_.push_back(std::move(answer));
}

void ServerSocialService::Update() {
  // What is asked for while these run is answered in a later frame.
  auto due = std::move(later_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before answers add
  // to it again.
  later_.clear();
  for (auto& answer : due) answer();
  // Finished requests leave pending_ before their handlers run, because a handler may lead to
  // Send, and growing the vector in mid-walk would invalidate the iterators. The stable partition
  // keeps the order of sending: with A and C done out of A, B, C, the handlers run for A then C,
  // and B stays.
  const auto firstPending = std::stable_partition(
      pending_.begin(), pending_.end(), [](const Pending& p) { return p.request->done(); });
  std::vector<Pending> finished(std::make_move_iterator(pending_.begin()),
                                std::make_move_iterator(firstPending));
  pending_.erase(pending_.begin(), firstPending);
  for (auto& done : finished) done.then(*done.request);
}

void ServerSocialService::Authenticate(Answer answer) {
  if (identity_) {
    Later([answer = std::move(answer)] {
      if (answer) answer(true);
    });
    return;
  }
  // An empty answer is queued as well, since the length of this list is what tells that a sign-up
  // is under way. The first caller sends the request; later ones share its result.
  signingUp_.push_back(std::move(answer));
  if (signingUp_.size() > 1) return;  // one player is being made already
  const json body = {{"language", LanguageCode(StoredLanguage())}};
  Send(engine::Platform::http().Post(Url("/v1/players"), body.dump(), requests),
       [self = ref<ServerSocialService>()](const engine::HttpRequest& request) {
         if (auto* service = self.get()) service->SignedUp(request);
       });
}

// Takes the new player only when id, token and name all pass. Otherwise identity_ stays as it was,
// the waiting callers hear false, and a later Authenticate sends a new request.
void ServerSocialService::SignedUp(const engine::HttpRequest& request) {
  const auto made = request.ok() ? engine::ParseJson(request.body()) : std::nullopt;
  const bool usable = made && made->is_object() && IsToken(made->value("id", json())) &&
                      IsToken(made->value("token", json())) && IsName(made->value("name", json()));
  if (usable) {
    identity_ = Identity{(*made)["id"], (*made)["token"], (*made)["name"]};
    SaveIdentity();
  } else if (request.ok()) {
    engine::Log::Warning("Online: the server's new player cannot be read");
  }
  // The list is emptied before the answers run, so an Authenticate from inside one starts afresh
  // and does not join a sign-up that is over. The identity is already set and saved by then, so
  // IsAuthenticated is true inside a successful answer.
  auto waiting = std::move(signingUp_);
  signingUp_.clear();
  for (auto& answer : waiting) {
    if (answer) answer(usable);
  }
}

// Needs identity_ to be set; it is not tested here. Awake accepts the player only with both keys
// in order, so they are written together.
void ServerSocialService::SaveIdentity() const {
  auto& prefs = engine::Platform::prefs();
  prefs.SetString(kTokenKey, identity_->token);
  prefs.SetString(kPlayerKey, engine::DumpJson({{"id", identity_->id}, {"name", identity_->name}}));
}

void ServerSocialService::ForgetIfUnknown(const engine::HttpRequest& request) {
  // Only a 401 costs the player the identity; a time-out or a server error keeps it. When two
  // requests come back with 401, the second finds nothing left to forget.
  if (request.status() != 401 || !identity_) return;
  engine::Log::Warning(
      "Online: the server does not know this player; the next sign-in makes a new one");
  identity_.reset();
  engine::Platform::prefs().DeleteKey(kTokenKey);
  engine::Platform::prefs().DeleteKey(kPlayerKey);
}

void ServerSocialService::ReportScore(int64_t score, const std::string&, Answer answer) {
  // A score reported before sign-in fails and is not kept for later.
  if (!identity_) {
    Later([answer = std::move(answer)] {
      if (answer) answer(false);
    });
    return;
  }
  json body = {
      {"player", identity_->id}, {"token", identity_->token}, {"score", score}, {"run", RunId()}};
  // The run that made the score, for a server that plays it again before it ranks it.
  const RunRecorder* recorder = RunRecorder::instance.get();
  // Without a recorder, or with no recording for this score, the field is left out and the score
  // goes out alone.
  const std::string recording = recorder ? recorder->RecordingFor(score) : std::string();
  if (!recording.empty()) body["recording"] = recording;
  Send(engine::Platform::http().Post(Url("/v1/scores"), body.dump(), requests),
       [self = ref<ServerSocialService>(),
        answer = std::move(answer)](const engine::HttpRequest& request) {
         // Forgetting comes before the answer, so a caller told of the failure already sees
         // IsAuthenticated as false and can sign in again. The answer runs even if this component
         // is gone.
         if (auto* service = self.get()) service->ForgetIfUnknown(request);
         if (answer) answer(request.ok());
       });
}

void ServerSocialService::DrawAnotherName(Answer answer) {
  if (!identity_) {
    Later([answer = std::move(answer)] {
      if (answer) answer(false);
    });
    return;
  }
  const json body = {{"player", identity_->id},
                     {"token", identity_->token},
                     {"language", LanguageCode(StoredLanguage())}};
  Send(engine::Platform::http().Post(Url("/v1/players/name"), body.dump(), requests),
       [self = ref<ServerSocialService>(),
        answer = std::move(answer)](const engine::HttpRequest& request) {
         ServerSocialService* service = self.get();
         const auto renamed = request.ok() ? engine::ParseJson(request.body()) : std::nullopt;
         // The identity is tested again because another request's 401 may have dropped it while
         // this one was on its way.
         const bool usable = service && service->identity_ && renamed && renamed->is_object() &&
                             IsName(renamed->value("name", json()));
         if (usable) {
           // Only the name changes; id and token stay, so the player keeps the same account.
           service->identity_->name = (*renamed)["name"];
           service->SaveIdentity();
         } else if (service) {
           service->ForgetIfUnknown(request);
         }
         if (answer) answer(usable);
       });
}

void ServerSocialService::ShowLeaderboardUI(const std::string&) {
  LeaderboardView* screen = view.get();
  if (!screen) {
    engine::Log::Error("Online: no leaderboard screen to show");
    return;
  }
  // An open screen is not opened again, since a change of period on it also comes through here.
  if (!screen->isOpen()) screen->Open(screen->period(), true);
  // The kept page, or the loading state, fills the screen until the request sent next is answered.
  ShowKept(screen->period(), false);
  LoadBoard();
}

void ServerSocialService::LoadBoard() {
  // The handler gets the period as it was when asked, because the player may switch the screen
  // before the answer comes.
  const Period period = view ? view->period() : Period::AllTime;
  std::string path = std::string("/v1/leaderboard?period=") + PeriodName(period) + "&limit=50";
  if (identity_) path += "&around=" + identity_->id;
  // Replacing this pointer does not cancel an older request: pending_ still holds it and its
  // handler still runs.
  boardRequest_ = engine::Platform::http().Get(Url(path), requests);
  Send(boardRequest_,
       [self = ref<ServerSocialService>(), period](const engine::HttpRequest& request) {
         if (auto* service = self.get()) service->BoardArrived(request, period);
       });
}

void ServerSocialService::BoardArrived(const engine::HttpRequest& request, Period period) {
  // Comparing addresses is enough, as both requests are alive while they are compared.
  const bool newest = boardRequest_.get() == &request;
  if (newest) boardRequest_.reset();
  const auto answer = request.ok() ? engine::ParseJson(request.body()) : std::nullopt;
  const auto page = answer ? PageOf(*answer, playerId()) : std::nullopt;
  if (page) {
    json kept = KeptBoards();
    // A readable answer is stored under its own period even if it is no longer wanted on screen.
    // If the player switches from the week to all time while the week's request is out, that
    // answer is kept under "week" and the screen stays as it is. The raw answer is stored, not the
    // parsed page, so ShowKept can check it again.
    kept[PeriodName(period)] = {{"at", engine::WallClock::NowTicks()}, {"answer", *answer}};
    engine::Platform::prefs().SetString(kBoardKey, engine::DumpJson(kept));
  } else if (request.ok()) {
    engine::Log::Warning("Online: the leaderboard's answer cannot be read");
  }
  LeaderboardView* screen = view.get();
  if (!newest || !screen || !screen->isOpen() || screen->period() != period) return;
  if (page) {
    screen->ShowPage(*page);
  } else {
    ShowKept(period, true);
  }
}

// Shows the kept page with its time if it still passes PageOf. Otherwise the screen shows the
// unreachable state after a failed request, or the loading state while one is about to start. Own
// rows are marked for the player signed in now, not the one at the time of storing.
void ServerSocialService::ShowKept(Period period, bool unreachable) {
  LeaderboardView* screen = view.get();
  if (!screen) return;
  const json kept = KeptBoards().value(PeriodName(period), json());
  const auto page =
      kept.is_object() ? PageOf(kept.value("answer", json()), playerId()) : std::nullopt;
  const json at = kept.is_object() ? kept.value("at", json()) : json();
  if (page && at.is_number_integer()) {
    screen->ShowPage(*page, at.get<int64_t>());
  } else if (unreachable) {
    screen->ShowUnreachable();
  } else {
    screen->ShowLoading();
  }
}
