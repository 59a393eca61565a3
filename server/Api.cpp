/*
 * Turns HTTP requests into calls on the store and answers them in JSON. A request first passes a
 * shared wrapper, which counts it against its address, checks a POST's size and type and turns
 * exceptions into 5xx answers; handlers that take input then read and check it before acting on
 * it. A score goes from the verifier to the store and, if its verdict is pending, waits for a
 * settlement. Handlers may run on several threads, which share the limiters, the random generator
 * and the cache of top rows; renames and accepted scores drop that cache.
 */
#include "server/Api.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "server/Answers.h"
#include "server/Secrets.h"
#include "server/StrictJson.h"
#include "server/Week.h"

namespace server {

namespace {

constexpr size_t kMaxLanguageBytes = 8;

nlohmann::json RowJson(const BoardRow& row) {
  return {{"rank", row.rank}, {"id", row.playerId}, {"name", row.name}, {"score", row.score}};
}

nlohmann::json RowsJson(const std::vector<BoardRow>& rows) {
  // Starts as an array so that no rows give [] and not null.
  nlohmann::json list = nlohmann::json::array();
  for (const BoardRow& row : rows) list.push_back(RowJson(row));
  return list;
}

bool IsJson(const httplib::Request& request) {
  const std::string type = request.get_header_value("Content-Type");
  // A prefix match, so that "application/json; charset=utf-8" passes too.
  return type.rfind("application/json", 0) == 0;
}

// The one value of a query parameter; false when it is given more than once.
bool OneParam(const httplib::Request& request, const char* name,
              std::optional<std::string>& value) {
  // A missing parameter is no error: `value` stays empty and the result is true.
  const size_t count = request.params.count(name);
  if (count == 1) value = request.get_param_value(name);
  return count <= 1;
}

}  // namespace

// The limiters take a rate per second and a burst. With the defaults, an address gets 20 requests
// a second and 60 at once; 30 new players an hour become one every 120 seconds and 10 at once. The
// store, verifier, settlements and names are held by reference and must outlive this object.
Api::Api(Store& store, ScoreVerifier& verifier, Settlements& settlements, const NameBook& names,
         ApiLimits limits, Clock clock, std::string trustedProxy)
    : store_(store),
      verifier_(verifier),
      settlements_(settlements),
      names_(names),
      limits_(limits),
      clock_(std::move(clock)),
      trustedProxy_(std::move(trustedProxy)),
      byAddress_(limits.requestsPerSecondPerAddress, 3 * limits.requestsPerSecondPerAddress),
      playersByAddress_(limits.playersPerHourPerAddress / 3600,
                        limits.playersPerHourPerAddress / 3),
      renamesByPlayer_(limits.renamesPerHourPerPlayer / 3600, limits.renamesPerHourPerPlayer / 3),
      topRows_(limits.topRowsLifeMs),
      random_(std::random_device{}()) {}

// The handlers keep a pointer to this object, so it must stay in place for as long as the server
// can call them.
void Api::Install(httplib::Server& server) {
  server.Post("/v1/players", Guarded(&Api::CreatePlayer));
  server.Post("/v1/players/name", Guarded(&Api::Rename));
  server.Post("/v1/scores", Guarded(&Api::Report));
  server.Get("/v1/leaderboard", Guarded(&Api::Leaderboard));
  server.Get("/v1/health", Guarded(&Api::Health));
  // The page may live on another origin (a `server` parameter in its address).
  server.Options(R"(/v1/.*)", [](const httplib::Request&, httplib::Response& response) {
    AllowAnyOrigin(response);
    response.set_header("Access-Control-Allow-Methods", "GET, POST");
    response.set_header("Access-Control-Allow-Headers", "Content-Type");
    response.set_header("Access-Control-Max-Age", "86400");
    response.status = 204;
  });
}

// The order matters: the origin header comes first so that the page can read refusals too, and the
// address is counted before the other checks, so malformed requests also use up its allowance.
httplib::Server::Handler Api::Guarded(Handler handler) {
  return [this, handler](const httplib::Request& request, httplib::Response& response) {
    AllowAnyOrigin(response);
    try {
      if (!Admitted(byAddress_, ClientAddress(request), response)) return;
      if (request.method == "POST") {
        if (request.body.size() > limits_.maxBodyBytes) {
          AnswerError(response, 413, "too_large",
                      "the body is larger than " + std::to_string(limits_.maxBodyBytes) + " bytes");
          return;
        }
        if (!IsJson(request)) {
          AnswerError(response, 415, "not_json", "the body must be application/json");
          return;
        }
      }
      (this->*handler)(request, response);
    } catch (const StoreUnavailable& e) {
      engine::Log::Warning("store unavailable: " + std::string(e.what()));
      response.set_header("Retry-After", "1");
      AnswerError(response, 503, "unavailable", "the store cannot be reached; try again shortly");
    } catch (const std::exception& e) {
      engine::Log::Error(request.method + " " + request.path + " failed: " + e.what());
      AnswerError(response, 500, "internal", "the server failed to answer");
    }
  };
}

std::string Api::ClientAddress(const httplib::Request& request) const {
  // Unless the request comes from the configured proxy, the header is ignored, as anyone can send
  // it.
  if (trustedProxy_.empty() || request.remote_addr != trustedProxy_) return request.remote_addr;
  // The proxy appends the address it saw last; anything before it the client may have written.
  const std::string forwarded = request.get_header_value("X-Forwarded-For");
  // From "a, b" this takes " b" and then strips the space; without a comma the whole value counts.
  // A missing or blank header ends up empty and falls back to the connection's address.
  const size_t comma = forwarded.rfind(',');
  std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
  last.erase(0, last.find_first_not_of(' '));
  return last.empty() ? request.remote_addr : last;
}

bool Api::Admitted(RateLimiter& limiter, const std::string& key, httplib::Response& response) {
  double wait = 0;
  if (limiter.Allow(key, RateLimiter::Clock::now(), &wait)) return true;
  // Rounded up: a wait of 0.2 seconds becomes 1, since 0 would invite an immediate retry.
  response.set_header("Retry-After", std::to_string(static_cast<int64_t>(std::ceil(wait))));
  AnswerError(response, 429, "too_many", "too many requests; try again later");
  return false;
}

std::optional<Player> Api::SignedIn(const std::string& playerId, const std::string& token,
                                    httplib::Response& response, const nlohmann::json& extra) {
  // The store finds players by the token's hash, so the token is hashed first; the id in the body
  // must then match, which tells an unknown token (401) from another player's (403).
  auto player = store_.PlayerByTokenHash(Sha256Hex(token));
  if (!player) {
    AnswerError(response, 401, "unknown_token", "no player has this token", extra);
    return std::nullopt;
  }
  if (player->id != playerId) {
    AnswerError(response, 403, "token_mismatch", "the token is another player's", extra);
    return std::nullopt;
  }
  return player;
}

std::string Api::DrawName(std::string_view language) {
  // Drawing changes the generator, which concurrent requests share.
  std::lock_guard lock(randomMutex_);
  return names_.Draw(language, random_);
}

void Api::CreatePlayer(const httplib::Request& request, httplib::Response& response) {
  StrictJson body(request.body, {"language"});
  const std::string language = body.OneOf("language", names_.languages(), "en");
  // The readers return a value even for bad input, so none may be used before this check.
  if (!body.ok()) return AnswerError(response, 400, "bad_request", body.reason());
  // Counted only for a valid body, so a malformed one does not use up the allowance for new
  // players.
  if (!Admitted(playersByAddress_, ClientAddress(request), response)) return;
  const std::string token = RandomHex(kTokenBytes);
  NewPlayer player{RandomHex(kPlayerIdBytes), Sha256Hex(token), DrawName(language), language,
                   clock_()};
  store_.CreatePlayer(player);
  AnswerJson(response, 201, {{"id", player.id}, {"token", token}, {"name", player.name}});
}

void Api::Rename(const httplib::Request& request, httplib::Response& response) {
  StrictJson body(request.body, {"player", "token", "language"});
  const std::string id = body.Hex("player", kPlayerIdBytes);
  const std::string token = body.Hex("token", kTokenBytes);
  std::string language = body.OneOf("language", names_.languages(), "");
  if (!body.ok()) return AnswerError(response, 400, "bad_request", body.reason());
  const auto player = SignedIn(id, token, response);
  // Counted after the token is proven, so someone who knows only the id cannot use up the player's
  // renames.
  if (!player || !Admitted(renamesByPlayer_, player->id, response)) return;
  if (language.empty()) language = player->language;
  const std::string name = DrawName(language);
  store_.Rename(player->id, name, language);
  // The kept rows show names, so the old one would linger until they expire.
  topRows_.Forget();
  AnswerJson(response, 200, {{"id", player->id}, {"name", name}});
}

void Api::Report(const httplib::Request& request, httplib::Response& response) {
  const nlohmann::json rejected = {{"status", "rejected"}};
  StrictJson body(request.body, {"player", "token", "score", "run", "recording"});
  ScoreReport report;
  report.playerId = body.Hex("player", kPlayerIdBytes);
  const std::string token = body.Hex("token", kTokenBytes);
  report.score = body.Whole("score", 0, kMaxScore);
  report.runId = body.Hex("run", kRunIdBytes);
  report.recording = body.Text("recording", limits_.maxRecordingBytes);
  if (!body.ok()) return AnswerError(response, 400, "bad_request", body.reason(), rejected);
  if (!SignedIn(report.playerId, token, response, rejected)) return;
  // One clock reading gives both time and week, so they agree even at a week's turn.
  report.receivedAt = clock_();
  report.week = WeekOf(report.receivedAt);

  const Verdict verdict = verifier_.Judge(report);
  if (verdict.kind == Verdict::Kind::Rejected) {
    engine::Log::Info("report of " + report.playerId + " rejected: " + verdict.reason);
    return AnswerError(response, 422, "rejected", verdict.reason, rejected);
  }
  const ReportStatus status =
      verdict.kind == Verdict::Kind::Pending ? ReportStatus::Pending : ReportStatus::Accepted;
  const Submitted submitted = store_.Submit(report, status, limits_.reports);
  switch (submitted.outcome) {
    case Submitted::Outcome::Replayed:
      return AnswerError(response, 409, "replayed", "this run was reported before", rejected);
    case Submitted::Outcome::TooMany:
      response.set_header("Retry-After", std::to_string(limits_.reports.windowMs / 1000));
      return AnswerError(response, 429, "too_many", "too many reports from this player", rejected);
    // Carries no "rejected" status, unlike the refusals above; the run may be sent again later.
    case Submitted::Outcome::QueueFull:
      response.set_header("Retry-After", std::to_string(kQueueFullRetrySeconds));
      return AnswerError(response, 503, "busy", "too many runs wait for their replay; try later");
    case Submitted::Outcome::Stored:
      break;
  }
  std::optional<int64_t> rank = submitted.rank;
  if (status == ReportStatus::Pending) {
    // Called once the report is in the store, and before the wait for its verdict.
    settlements_.Arrived();
    const auto settled = settlements_.Await(submitted.reportId);
    if (!settled) return AnswerJson(response, 202, {{"status", "pending"}});
    if (settled->verdict.kind == Verdict::Kind::Rejected) {
      return AnswerError(response, 422, "rejected", settled->verdict.reason, rejected);
    }
    rank = settled->rank;
  }
  // Reached only by accepted reports, whose score may have changed the top rows.
  topRows_.Forget();
  AnswerJson(response, 200, {{"status", "accepted"}, {"rank", rank.value_or(0)}});
}

void Api::Leaderboard(const httplib::Request& request, httplib::Response& response) {
  std::optional<std::string> period, around, limitText;
  for (const auto& [name, value] : request.params) {
    if (name != "period" && name != "around" && name != "limit") {
      return AnswerError(response, 400, "bad_request",
                         "unknown parameter \"" + name.substr(0, 40) + "\"");
    }
  }
  if (!OneParam(request, "period", period) || !OneParam(request, "around", around) ||
      !OneParam(request, "limit", limitText)) {
    return AnswerError(response, 400, "bad_request", "a parameter is given twice");
  }
  if (period && *period != "all" && *period != "week") {
    return AnswerError(response, 400, "bad_request", "\"period\" must be all or week");
  }
  if (around && !IsHex(*around, kPlayerIdBytes)) {
    return AnswerError(response, 400, "bad_request", "\"around\" must be a player's id");
  }
  int limit = kTopRows;
  if (limitText) {
    // Two digits at most keep stoi in range. Anything else, such as "100" or "-1", becomes 0,
    // which the range check below refuses along with "0" and "51"; "07" passes as 7.
    const bool digits = !limitText->empty() && limitText->size() <= 2 &&
                        limitText->find_first_not_of("0123456789") == std::string::npos;
    limit = digits ? std::stoi(*limitText) : 0;
    if (limit < 1 || limit > kTopRows) {
      return AnswerError(response, 400, "bad_request",
                         "\"limit\" must be from 1 to " + std::to_string(kTopRows));
    }
  }
  const bool weekly = period == "week";
  // The same instant picks the week, judges the age of the kept rows and stamps new ones.
  const int64_t now = clock_();
  const int board = weekly ? WeekOf(now) : kAllTime;
  const auto kept = topRows_.Fresh(board, limit, now);
  Board rows;
  if (kept && !around) {
    rows.top = kept->rows;
    rows.players = kept->players;
  } else {
    // With the best rows at hand, the store gives only the player's own.
    rows = store_.Leaderboard(board, around, kept ? 0 : limit, kNeighbours);
    if (kept) {
      // The top rows may be up to `topRowsLifeMs` old here, while the player count and the
      // player's own rows come from the store just now, so the two can differ briefly.
      rows.top = kept->rows;
    } else {
      topRows_.Keep(board, limit, {rows.top, rows.players}, now);
    }
  }
  nlohmann::json answer = {{"period", weekly ? "week" : "all"},
                           {"players", rows.players},
                           {"top", RowsJson(rows.top)},
                           {"around", RowsJson(rows.around)},
                           {"player", rows.player ? RowJson(*rows.player) : nullptr}};
  if (weekly) answer["week"] = WeekDate(board);
  // Present only when a player was asked for; null then means the store gave no value.
  if (around) answer["pending"] = rows.pending ? nlohmann::json(*rows.pending) : nullptr;
  AnswerJson(response, 200, answer);
}

void Api::Health(const httplib::Request&, httplib::Response& response) {
  // If this throws StoreUnavailable, Guarded answers 503; the 200 is sent only after Ping returns.
  store_.Ping();
  AnswerJson(response, 200, {{"status", "ok"}, {"store", store_.kind()}});
}

}  // namespace server
