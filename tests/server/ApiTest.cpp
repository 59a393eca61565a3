// The API as a client meets it, on both stores: players made without a
// password, reports ranked, the board read, and every kind of bad request
// answered 4xx with a reason while the store stays as it was.
#include <nlohmann/json.hpp>
#include <set>

#include "ServerTestSupport.h"
#include "server/Secrets.h"

namespace server_testing {
namespace {

using nlohmann::json;

constexpr const char* kJson = "application/json";

// Each test runs against a live server over HTTP, with a scratch store of the kind given by the
// parameter. Tests reach past the API, through server.store(), only to see what was kept or to act
// as another server.
class ApiTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  ApiTest() : scratch(GetParam()), server(SetupFor()), client(server.Client()) {}

  server::ServerSetup SetupFor() {
    server::ServerSetup setup = Trusting();
    setup.store = scratch.address();
    setup.limits = limits;
    return setup;
  }

  // Sends the body exactly as given, so that malformed texts can reach the server; PostJson is for
  // bodies that are valid JSON.
  Answer Post(const std::string& path, const std::string& body, const char* type = kJson) {
    return AnswerOf(client.Post(path.c_str(), body, type));
  }
  Answer PostJson(const std::string& path, const json& body) { return Post(path, body.dump()); }
  Answer Get(const std::string& path) { return AnswerOf(client.Get(path.c_str())); }

  // A new player: id, token and name.
  json NewPlayer(const char* language = "en") {
    const Answer made = PostJson("/v1/players", json{{"language", language}});
    EXPECT_EQ(made.status, 201) << made.body;
    return made.body;
  }
  // Draws a new run for each call, so two reports built here are never replays of each other. To
  // send a replay, build one report and post it twice.
  json ReportOf(const json& player, int score) {
    return {{"player", player["id"]},
            {"token", player["token"]},
            {"score", score},
            {"run", server::RandomHex(16)}};
  }
  Answer Report(const json& player, int score) {
    return PostJson("/v1/scores", ReportOf(player, score));
  }
  json Board(const std::string& query = "") { return Get("/v1/leaderboard" + query).body; }

  // The order of these members matters. SetupFor runs while server is being initialised and reads
  // limits and scratch, and client is made from server, so each must come after what it uses.
  // Destruction goes the other way, so the server is gone before its scratch store.
  server::ApiLimits limits = GenerousLimits();
  ScratchStore scratch;
  LiveServer server;
  httplib::Client client;
};

TEST_P(ApiTest, APlayerIsMadeWithARandomIdASecretTokenAndANameInTheirLanguage) {
  const json ann = NewPlayer("de");
  // The sizes are in bytes, each written as two hex digits: a token of 32 bytes has 64 characters.
  EXPECT_TRUE(server::IsHex(ann["id"].get<std::string>(), server::kPlayerIdBytes)) << ann;
  EXPECT_TRUE(server::IsHex(ann["token"].get<std::string>(), server::kTokenBytes)) << ann;
  const json bob = NewPlayer("de");
  EXPECT_NE(ann["id"], bob["id"]);
  EXPECT_NE(ann["token"], bob["token"]);
  // The store holds only the token's hash.
  const std::string token = ann["token"];
  EXPECT_FALSE(server.store().PlayerByTokenHash(token));
  const auto kept = server.store().PlayerByTokenHash(server::Sha256Hex(token));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->name, ann["name"]);
  EXPECT_EQ(kept->language, "de");
  // Without a language the name is English.
  EXPECT_EQ(Post("/v1/players", "{}").status, 201);
}

TEST_P(ApiTest, AnAcceptedReportIsRankedAndTheBoardShowsThePlayersRow) {
  const json ann = NewPlayer(), bob = NewPlayer(), cid = NewPlayer();
  const Answer first = Report(ann, 120);
  EXPECT_EQ(first.status, 200);
  EXPECT_EQ(first.body, (json{{"status", "accepted"}, {"rank", 1}}));
  // A rank is the place at the moment of the report: 150 goes above 120 and takes rank 1, which
  // moves ann to 2, and 90 then comes in at 3.
  EXPECT_EQ(Report(bob, 150).body["rank"], 1);
  EXPECT_EQ(Report(cid, 90).body["rank"], 3);

  // The limit of 2 cuts only the top rows, to bob and ann. The count of players stays 3, and the
  // rows around ann still reach down to cid.
  const json board = Board("?period=all&around=" + ann["id"].get<std::string>() + "&limit=2");
  EXPECT_EQ(board["period"], "all");
  EXPECT_EQ(board["players"], 3);
  ASSERT_EQ(board["top"].size(), 2u);
  EXPECT_EQ(board["top"][0],
            (json{{"rank", 1}, {"id", bob["id"]}, {"name", bob["name"]}, {"score", 150}}));
  EXPECT_EQ(board["player"],
            (json{{"rank", 2}, {"id", ann["id"]}, {"name", ann["name"]}, {"score", 120}}));
  ASSERT_EQ(board["around"].size(), 3u);
  EXPECT_EQ(board["around"][2]["id"], cid["id"]);
  // Without "around" there is no player to show, so the row is null, and without "limit" the
  // default has room for all three.
  EXPECT_TRUE(Board()["player"].is_null());
  EXPECT_EQ(Board()["top"].size(), 3u);
}

// The best rows are kept a moment: what another server accepted shows within
// that moment; what this one accepts, at once.
TEST_P(ApiTest, TheBestRowsFollowOtherServersWithinAMomentAndThisOneAtOnce) {
  const json ann = NewPlayer(), bob = NewPlayer();
  Report(ann, 50);
  // This read matters beyond its check: it makes the server keep the one-row top that the next
  // read is expected to get again.
  EXPECT_EQ(Board()["top"].size(), 1u);
  // Bob's report reaches the store through another server.
  server.store().Submit({bob["id"], server::RandomHex(16), 70, "", server.now(), 0},
                        server::ReportStatus::Accepted, {});
  EXPECT_EQ(Board()["top"].size(), 1u) << "kept for a moment";
  const json around = Board("?around=" + bob["id"].get<std::string>());
  EXPECT_EQ(around["player"]["rank"], 1) << "the player's own row is never kept";
  server.MoveClock(limits.topRowsLifeMs);
  // Moving the clock by the full life of the kept rows is enough for them to be read anew, so the
  // test needs no real waiting.
  EXPECT_EQ(Board()["top"].size(), 2u);
  const json cid = NewPlayer();
  // The rows were read again just above and the clock has not moved since, so they are still
  // within their life. Cid can show only if accepting a report makes the server renew them early.
  Report(cid, 90);
  EXPECT_EQ(Board()["top"][0]["id"], cid["id"]) << "this server's report shows at once";
}

TEST_P(ApiTest, TheWeeklyBoardStartsAgainOnMondayAtMidnightUtc) {
  const json ann = NewPlayer(), bob = NewPlayer();
  Report(ann, 80);
  json week = Board("?period=week");
  // A week is named by the date of its Monday. The test clock starts on Wednesday 15 May 2024, so
  // the week is that of the 13th.
  EXPECT_EQ(week["week"], "2024-05-13");
  EXPECT_EQ(week["top"].size(), 1u);
  // From Wednesday noon to Monday 00:00 UTC.
  server.MoveClock((4 * 24 + 12) * 3'600'000LL);
  // The 108 hours are the 12 left of Wednesday and the four days from Thursday to Sunday. They end
  // exactly at midnight, and that instant already belongs to the new week.
  week = Board("?period=week");
  EXPECT_EQ(week["week"], "2024-05-20");
  EXPECT_TRUE(week["top"].empty());
  Report(bob, 10);
  week = Board("?period=week&around=" + ann["id"].get<std::string>());
  ASSERT_EQ(week["top"].size(), 1u);
  EXPECT_EQ(week["top"][0]["id"], bob["id"]);
  // Ann's 80 points were made last week, so she has no row this week, though the board of all time
  // still lists her.
  EXPECT_TRUE(week["player"].is_null());
  EXPECT_EQ(Board("?period=all")["top"].size(), 2u);
}

// One way to spoil a report: body turns a valid report into the text to send, and reasonPart must
// occur in the reason that comes back with status.
struct BadReport {
  const char* name;
  std::function<std::string(const json& report)> body;
  int status;
  const char* reasonPart;
};

TEST_P(ApiTest, EveryBadReportIsRefusedWithAReasonAndNothingIsStored) {
  const json ann = NewPlayer(), bob = NewPlayer();
  // The returned lambda copies key and value because it is called long after with() has returned.
  // The same change replaces a field that exists and adds one that does not, as with "admin".
  const auto with = [](const char* key, json value) {
    return [key, value](const json& r) {
      json changed = r;
      changed[key] = value;
      return changed.dump();
    };
  };
  const auto without = [](const char* key) {
    return [key](const json& r) {
      json changed = r;
      changed.erase(key);
      return changed.dump();
    };
  };
  // Each case spoils one thing in an otherwise valid report, so the refusal can be put down to
  // that. In the invalid UTF-8, the byte c3 opens a two-byte sequence that 28 cannot continue. The
  // recording is 65537 characters, one past its cap. A well-formed token that nobody holds gives
  // 401, while one that belongs to someone else gives 403.
  const BadReport cases[] = {
      {"not JSON", [](const json&) { return std::string("score=9"); }, 400, "not valid JSON"},
      {"cut short", [](const json& r) { return r.dump().substr(0, 20); }, 400, "not valid JSON"},
      {"an array", [](const json& r) { return json::array({r}).dump(); }, 400, "not a JSON object"},
      {"invalid UTF-8", [](const json& r) { return r.dump().insert(1, "\"\xc3\x28\": 1, "); }, 400,
       "not valid JSON"},
      {"a field twice",
       [](const json& r) {
         // Edited as text because a json object keeps one value per key; position 1 is just after
         // the opening brace.
         std::string text = r.dump();
         return text.insert(1, "\"score\": 1, ");
       },
       400, "given twice"},
      {"an unknown field", with("admin", true), 400, "unknown field \"admin\""},
      {"no score", without("score"), 400, "\"score\" is missing"},
      {"a fractional score", with("score", 12.5), 400, "whole number"},
      {"a score as text", with("score", "12"), 400, "whole number"},
      {"a negative score", with("score", -1), 400, "whole number"},
      {"a score past the cap", with("score", 1'000'001), 400, "whole number"},
      {"a huge score", with("score", 1e30), 400, "whole number"},
      {"a short token", with("token", "abc"), 400, "\"token\" must be 64"},
      {"an upper-case token",
       [](const json& r) {
         // Only the case of the letters changes, so the refusal shows that hex digits must be
         // lower-case.
         json changed = r;
         std::string token = r["token"];
         for (char& c : token) c = static_cast<char>(std::toupper(c));
         changed["token"] = token;
         return changed.dump();
       },
       400, "\"token\""},
      {"no run", without("run"), 400, "\"run\" is missing"},
      {"a recording not a string", with("recording", json::array()), 400, "must be a string"},
      {"a recording past its cap", with("recording", std::string(64 * 1024 + 1, 'x')), 400,
       "longer than 65536"},
      {"an unknown token", with("token", server::RandomHex(32)), 401, "no player"},
      {"another player's token", with("token", bob["token"]), 403, "another player's"},
  };
  for (const BadReport& c : cases) {
    SCOPED_TRACE(c.name);
    // The report is built anew for each case, with its own run, so none of them can be refused as
    // a replay instead.
    const Answer answer = Post("/v1/scores", c.body(ReportOf(ann, 500)));
    EXPECT_EQ(answer.status, c.status) << answer.body;
    EXPECT_EQ(answer.body["status"], "rejected");
    EXPECT_FALSE(answer.body["error"].get<std::string>().empty());
    EXPECT_NE(answer.body["reason"].get<std::string>().find(c.reasonPart), std::string::npos)
        << answer.body;
  }
  // Not JSON at all, or far too large, before the body is even read.
  EXPECT_EQ(Post("/v1/scores", ReportOf(ann, 500).dump(), "text/plain").status, 415);
  // These 204800 bytes are more than three times the longest recording, so the size is refused
  // before the blanks could fail as JSON.
  EXPECT_EQ(Post("/v1/scores", std::string(200 * 1024, ' ')).status, 413);
  EXPECT_TRUE(Board()["top"].empty()) << "a refused report was ranked";
  EXPECT_EQ(Report(ann, 5).status, 200) << "the player can still report";
}

TEST_P(ApiTest, AReportSentAgainIsARefusedReplay) {
  const json ann = NewPlayer();
  const json report = ReportOf(ann, 60);
  EXPECT_EQ(PostJson("/v1/scores", report).status, 200);
  json raised = report;
  // The score is raised but the run stays the same, which shows that the run decides what counts
  // as a replay. The board must keep 60, not take the better 600.
  raised["score"] = 600;
  const Answer again = PostJson("/v1/scores", raised);
  EXPECT_EQ(again.status, 409);
  EXPECT_EQ(again.body["error"], "replayed");
  EXPECT_EQ(Board()["top"][0]["score"], 60);
}

TEST_P(ApiTest, TheBoardsParametersAreChecked) {
  // The limits 0 and 51 lie just outside the range, and 50, accepted below, is its upper end. "5x"
  // must not be read as 5, and a parameter that is unknown or given twice is refused rather than
  // ignored.
  for (const char* query :
       {"?period=month", "?limit=0", "?limit=51", "?limit=-1", "?limit=5x", "?around=abc",
        "?around="
        "0123456789ABCDEF01234567",
        "?sort=score", "?period=all&period=week"}) {
    SCOPED_TRACE(query);
    const Answer answer = Get(std::string("/v1/leaderboard") + query);
    EXPECT_EQ(answer.status, 400);
    EXPECT_FALSE(answer.body["reason"].get<std::string>().empty());
  }
  // The same id as above in lower case is well formed, and it is answered although this test has
  // made no player with it.
  EXPECT_EQ(Get("/v1/leaderboard?around=0123456789abcdef01234567&limit=50").status, 200);
}

TEST_P(ApiTest, DrawingAnotherNameNeedsThePlayersOwnToken) {
  const json ann = NewPlayer(), bob = NewPlayer();
  std::set<std::string> names;
  // A draw may repeat an earlier name, so the test asks for more than one different name among the
  // eight, not for eight.
  for (int i = 0; i < 8; ++i) {
    const Answer renamed =
        PostJson("/v1/players/name",
                 json{{"player", ann["id"]}, {"token", ann["token"]}, {"language", "ru"}});
    ASSERT_EQ(renamed.status, 200) << renamed.body;
    EXPECT_EQ(renamed.body["id"], ann["id"]);
    names.insert(renamed.body["name"].get<std::string>());
  }
  EXPECT_GT(names.size(), 1u) << "every draw gave the same name";
  const std::string last =
      server.store().PlayerByTokenHash(server::Sha256Hex(ann["token"].get<std::string>()))->name;
  EXPECT_TRUE(names.count(last));
  EXPECT_EQ(
      PostJson("/v1/players/name", json{{"player", ann["id"]}, {"token", bob["token"]}}).status,
      403);
  // A language the server does not offer is refused, not replaced by English as a missing one is
  // for a new player.
  EXPECT_EQ(PostJson("/v1/players/name",
                     json{{"player", ann["id"]}, {"token", ann["token"]}, {"language", "fr"}})
                .status,
            400);
}

TEST_P(ApiTest, HealthNamesTheStoreAndErrorsAreJson) {
  EXPECT_EQ(Get("/v1/health").body,
            (json{{"status", "ok"},
                  {"store", GetParam() == StoreKind::Sqlite ? "sqlite" : "postgresql"}}));
  const Answer missing = Get("/v1/nothing-here");
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body["error"], "not_found");
  // The page on another origin may ask first.
  const auto preflight = client.Options("/v1/scores");
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"), "Content-Type");
}

// TEST_P bodies run only once they are instantiated, so without this line no test of ApiTest would
// run.
INSTANTIATE_ON_BOTH_STORES(ApiTest);

// Limits need no database to show: SQLite alone.
class ApiLimitsTest : public ::testing::Test {
 protected:
  // The limits are an argument because each test lowers its own before it starts a server; the
  // fixture holds only the store, which outlives that server.
  static server::ServerSetup Setup(const server::ApiLimits& limits, const ScratchStore& scratch) {
    server::ServerSetup setup = Trusting();
    setup.store = scratch.address();
    setup.limits = limits;
    return setup;
  }
  ScratchStore scratch{StoreKind::Sqlite};
};

TEST_F(ApiLimitsTest, AnAddressThatAsksTooOftenWaitsAndIsToldHowLong) {
  server::ApiLimits limits = GenerousLimits();
  limits.requestsPerSecondPerAddress = 2;  // a burst of 6
  LiveServer server(Setup(limits, scratch));
  auto client = server.Client();
  int answered = 0;
  std::string retryAfter;
  for (int i = 0; i < 10; ++i) {
    const auto answer = client.Get("/v1/leaderboard");
    ASSERT_TRUE(answer);
    if (answer->status == 200) ++answered;
    if (answer->status == 429) retryAfter = answer->get_header_value("Retry-After");
  }
  // Of the burst of 6 one is already spent, so 5 of the ten requests are answered and the other 5
  // get 429.
  EXPECT_EQ(answered, 5) << "the test's own wait for the server took one";
  // At 2 a second the next request is at most half a second away, and Retry-After carries whole
  // seconds, so it reads 1.
  EXPECT_EQ(retryAfter, "1");
}

TEST_F(ApiLimitsTest, NewPlayersAndReportsAreCountedPerAddressAndPerPlayer) {
  server::ApiLimits limits = GenerousLimits();
  limits.playersPerHourPerAddress = 30;  // a burst of ten
  // Two reports in 3,600,000 ms, which is one hour.
  limits.reports = {3'600'000, 2};
  LiveServer server(Setup(limits, scratch));
  auto client = server.Client();
  json player;
  int made = 0;
  for (int i = 0; i < 12; ++i) {
    const auto answer = client.Post("/v1/players", "{}", kJson);
    ASSERT_TRUE(answer);
    if (answer->status == 201) {
      ++made;
      // Overwritten by each player made, so the reports below come from the tenth, the last one
      // the limit let through.
      player = json::parse(answer->body);
    } else {
      EXPECT_EQ(answer->status, 429);
    }
  }
  EXPECT_EQ(made, 10);
  std::vector<int> statuses;
  for (int i = 0; i < 3; ++i) {
    // Each report has its own run, so the third is turned away by the limit with 429 and not as a
    // replay with 409.
    const json report = {{"player", player["id"]},
                         {"token", player["token"]},
                         {"score", 10 + i},
                         {"run", server::RandomHex(16)}};
    statuses.push_back(client.Post("/v1/scores", report.dump(), kJson)->status);
  }
  EXPECT_EQ(statuses, (std::vector<int>{200, 200, 429}));
  // The scores sent were 10, 11 and 12. The best one kept is 11, so the report over the limit did
  // not reach the store.
  EXPECT_EQ(server.store().Leaderboard(0, std::nullopt, 50, 5).top.at(0).score, 11);
}

}  // namespace
}  // namespace server_testing
