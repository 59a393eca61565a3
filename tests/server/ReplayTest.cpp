// Scores ranked only through a replay that reaches them, on both stores: a
// real run (played by the game in this process) is replayed by the server's
// workers and ranked; every kind of forgery is rejected with its reason and
// ranks nothing; reports wait in the store, survive a restart, are taken
// again when their worker dies, and a full queue answers 503.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "RealRun.h"
#include "ServerTestSupport.h"
#include "server/ReplayJudge.h"
#include "server/Secrets.h"
#include "services/RunRecording.h"

namespace server_testing {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;

constexpr const char* kJson = "application/json";
// A whole run of six stages is about 60,000 frames.
constexpr long kTenWholeRuns = 600'000;

// The scratch store belongs to the fixture and outlives the servers a test starts, so a second
// LiveServer with the same setup finds what the first one stored. The helpers go through HTTP
// only, and show what a player would see.
class ReplayTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  ReplayTest() : scratch(GetParam()) {}

  // The server as it runs, with `workers` replay workers; a report waits
  // long enough for its verdict that a test never sees "pending" by chance.
  server::ServerSetup Setup(size_t workers = 2) const {
    server::ServerSetup setup;
    setup.store = scratch.address();
    setup.limits = GenerousLimits();
    setup.replays.workers = workers;
    setup.replays.answerWithin = milliseconds(20'000);
    // Idle workers look for a report every 50 ms, which keeps the tests quick and lets one of them
    // wait for a known number of looks.
    setup.replays.idle = milliseconds(50);
    return setup;
  }

  static json NewPlayer(LiveServer& server) {
    auto client = server.Client();
    const Answer made = AnswerOf(client.Post("/v1/players", "{}", kJson));
    EXPECT_EQ(made.status, 201) << made.body;
    return made.body;
  }
  // Each call draws a new run id, so two reports built here count as different runs even with the
  // same recording. To send a repeat, a test has to send the same json twice.
  static json ReportOf(const json& player, int score, const std::string& recording) {
    return {{"player", player["id"]},
            {"token", player["token"]},
            {"score", score},
            {"run", server::RandomHex(16)},
            {"recording", recording}};
  }
  static Answer Send(LiveServer& server, const json& report) {
    auto client = server.Client();
    return AnswerOf(client.Post("/v1/scores", report.dump(), kJson));
  }
  // The answer holds the "top" rows, the player's own row in "player", null while nothing of
  // theirs is ranked, and in "pending" the score of a report that still waits.
  static json BoardAround(LiveServer& server, const json& player) {
    auto client = server.Client();
    return AnswerOf(
               client.Get(("/v1/leaderboard?around=" + player["id"].get<std::string>()).c_str()))
        .body;
  }
  // Asks for the board until the player's row shows (or ten seconds pass).
  static json RowOnceRanked(LiveServer& server, const json& player) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    json board = BoardAround(server, player);
    while (board["player"].is_null() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(milliseconds(20));
      board = BoardAround(server, player);
    }
    return board["player"];
  }

  ScratchStore scratch;
};

TEST_P(ReplayTest, ARealRunIsRankedOnceItsReplayReachesItsScore) {
  const RealRun& run = ShortLostRun();
  // With a score of zero, a replay that got nowhere would match the claim as well.
  ASSERT_GT(run.points, 0);
  LiveServer server(Setup());
  const json ann = NewPlayer(server);
  const Answer answer = Send(server, ReportOf(ann, run.points, run.recording));
  EXPECT_EQ(answer.status, 200) << answer.body;
  // The whole body is compared: "accepted" already in the first answer shows that the request
  // waited for the replay's verdict.
  EXPECT_EQ(answer.body, (json{{"status", "accepted"}, {"rank", 1}}));
  const json board = BoardAround(server, ann);
  EXPECT_EQ(board["player"]["score"], run.points);
  EXPECT_TRUE(board["pending"].is_null());
  EXPECT_EQ(board["top"].size(), 1u);
}

// One way to cheat and the answer it must get. The report is handed over by value, so each forgery
// starts from an unspoilt real one. Several reasons are listed where a changed run may end in more
// than one way.
struct Forgery {
  const char* name;
  // The report changed, from a real one by `ann`; `bob` is another player.
  std::function<json(json report, const json& bob)> forge;
  int status;
  std::vector<std::string_view> reasons;  // how the reason may begin
};

// Every forgery comes from a new player, so an empty row and nothing pending speak for that
// forgery alone. Bob sends nothing until the loop is over, and the board he sees then has to be
// empty after all of them.
TEST_P(ReplayTest, EveryForgeryIsRejectedWithItsReasonAndNothingIsRanked) {
  const RealRun& run = ShortLostRun();
  // Swaps only the recording; the score claimed stays unless the forgery changes it as well.
  const auto recorded = [](json report, const std::string& recording) {
    report["recording"] = recording;
    return report;
  };
  std::mt19937 random(5);
  std::string noise(3000, ' ');
  // Gives values from 1 to 126, all of them ASCII. Bytes that are not valid UTF-8 would make the
  // json library throw in dump(), and the report would never be sent.
  for (char& c : noise) c = static_cast<char>(1 + random() % 126);
  using Fault = app::RunReplay::Fault;
  using server::rejection::kAnotherScore;
  // A run played otherwise than recorded ends with another score, or at least otherwise.
  const std::vector<std::string_view> playedOtherwise = {kAnotherScore,
                                                         app::RunReplay::Name(Fault::AnotherEnd)};
  const Forgery forgeries[] = {
      {"the score raised by one",
       [](json r, const json&) {
         r["score"] = r["score"].get<int>() + 1;
         return r;
       },
       422,
       {kAnotherScore}},
      {"the score and the recording's end raised by one",
       [&](json r, const json&) {
         // The claim and the recording's end line agree here, so comparing the two finds nothing:
         // only playing the run again shows the lower score.
         r["score"] = run.points + 1;
         return recorded(
             r, WithLine(run.recording, "end ", run.EndLine(run.frames, "lost", run.points + 1)));
       },
       422,
       {kAnotherScore}},
      {"the first tap moved a second later",
       [&](json r, const json&) {
         // Finds the first tap and the number between its plus sign and " tap", then adds 100 to
         // it: "+60 tap" would become "+160 tap". The lines after it are left as they are.
         const size_t tap = run.recording.find(" tap\n");
         const size_t plus = run.recording.rfind('+', tap);
         const long after = std::stol(run.recording.substr(plus + 1, tap - plus - 1)) + 100;
         std::string moved = run.recording;
         moved.replace(plus, tap - plus, "+" + std::to_string(after));
         return recorded(r, moved);
       },
       422, playedOtherwise},
      {"an arrow added",
       [&](json r, const json&) {
         std::string added = run.recording;
         // The extra tap goes in just before the first line that starts with a plus sign. The + 1
         // steps over the line break that the search matched.
         added.insert(added.find("\n+") + 1, "+60 tap\n");
         return recorded(r, added);
       },
       422, playedOtherwise},
      {"another seed",
       [&](json r, const json&) {
         std::string reseeded = run.recording;
         const size_t seed = reseeded.find("seed=") + 5;
         // Replaces what stands between "seed=", which is 5 characters long, and the next space.
         // The taps stay the same, but they now meet another game.
         reseeded.replace(seed, reseeded.find(' ', seed) - seed, "12345");
         return recorded(r, reseeded);
       },
       422, playedOtherwise},
      {"another version",
       [&](json r, const json&) {
         std::string older = run.recording;
         const std::string build = run_recording::BuildName();
         // If the recording did not hold this build's name, the position would be npos and replace
         // would throw, so the test cannot go on with an unchanged recording.
         older.replace(older.find(build), build.size(), "0.0.9+000000000000");
         return recorded(r, older);
       },
       422,
       {app::RunReplay::Name(Fault::AnotherVersion)}},
      {"ten times longer than any run",
       [&](json r, const json&) {
         // Only the frame count in the end line grows, to 600,000; taps, score and coins stay as
         // they were.
         return recorded(
             r, WithLine(run.recording, "end ", run.EndLine(kTenWholeRuns, "lost", run.points)));
       },
       422,
       {app::RunReplay::Name(Fault::TooLong)}},
      {"left from the pause",
       [&](json r, const json&) {
         // Score and frames are the true ones. Only the way the run ended differs, and a run that
         // was left does not count as over.
         return recorded(
             r, WithLine(run.recording, "end ", run.EndLine(run.frames, "left", run.points)));
       },
       422,
       {server::rejection::kNotOver}},
      {"random bytes",
       [&](json r, const json&) { return recorded(r, noise); },
       422,
       {app::RunReplay::Name(Fault::Malformed)}},
      {"no recording",
       [](json r, const json&) {
         r.erase("recording");
         return r;
       },
       422,
       {server::rejection::kNoRecording}},
      {"another player's token",
       [](json r, const json& bob) {
         // The recording and the score are real, but the token does not belong to the player
         // named, so the status is 403 and not the 422 given for a bad run.
         r["token"] = bob["token"];
         return r;
       },
       403,
       {"the token is another player's"}},
  };
  LiveServer server(Setup());
  const json bob = NewPlayer(server);
  for (const Forgery& forgery : forgeries) {
    // Adds the forgery's name to the failures reported in this round of the loop, which otherwise
    // share the same line numbers.
    SCOPED_TRACE(forgery.name);
    const json ann = NewPlayer(server);
    const Answer answer =
        Send(server, forgery.forge(ReportOf(ann, run.points, run.recording), bob));
    EXPECT_EQ(answer.status, forgery.status) << answer.body;
    EXPECT_EQ(answer.body["status"], "rejected");
    const std::string reason = answer.body.value("reason", "");
    // Only the beginning is compared, so a reason may go on with details, such as numbers, after
    // the fixed text.
    EXPECT_TRUE(std::any_of(forgery.reasons.begin(), forgery.reasons.end(),
                            [&](std::string_view begins) { return reason.rfind(begins, 0) == 0; }))
        << answer.body;
    const json board = BoardAround(server, ann);
    EXPECT_TRUE(board["player"].is_null()) << board;
    EXPECT_TRUE(board["pending"].is_null()) << board;
  }
  EXPECT_TRUE(BoardAround(server, bob)["top"].empty()) << "a forgery was ranked";

  // The real report is ranked; sent again it is refused, and so with another score.
  const json real = ReportOf(bob, run.points, run.recording);
  ASSERT_EQ(Send(server, real).status, 200);
  const Answer again = Send(server, real);
  EXPECT_EQ(again.status, 409) << again.body;
  EXPECT_EQ(again.body["error"], "replayed");
  // Keeps the run id of the report just ranked and changes only the score. The refusal must leave
  // the ranked row alone, as the checks of the top list show.
  json raised = real;
  raised["score"] = run.points + 1;
  EXPECT_EQ(Send(server, raised).body["status"], "rejected");
  const json top = BoardAround(server, bob)["top"];
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0]["score"], run.points);
}

TEST_P(ReplayTest, APendingReportShowsOnlyToItsPlayerAndSurvivesARestart) {
  const RealRun& run = ShortLostRun();
  json ann, bob;
  {
    LiveServer server(Setup(0));  // its workers run elsewhere, and are down
    ann = NewPlayer(server);
    bob = NewPlayer(server);
    const Answer answer = Send(server, ReportOf(ann, run.points, run.recording));
    EXPECT_EQ(answer.status, 202) << answer.body;
    // With no workers nothing can settle the report while this server runs, so "pending" is
    // certain here and does not depend on timing.
    EXPECT_EQ(answer.body, (json{{"status", "pending"}}));
    const json board = BoardAround(server, ann);
    EXPECT_TRUE(board["player"].is_null()) << "ranked before its replay";
    // The waiting score is shown to Ann as her own claim, while her ranked row stays null until a
    // replay confirms it.
    EXPECT_EQ(board["pending"], run.points);
    EXPECT_TRUE(BoardAround(server, bob)["pending"].is_null()) << "another player's report";
  }
  // The first server is gone by now, since its block has ended. This one has workers and has to
  // find the report in the store, as nobody sends it again.
  LiveServer again(Setup());
  const json row = RowOnceRanked(again, ann);
  ASSERT_FALSE(row.is_null()) << "the report was lost with the restart";
  EXPECT_EQ(row["score"], run.points);
  EXPECT_TRUE(BoardAround(again, ann)["pending"].is_null());
}

TEST_P(ReplayTest, AReportWhoseWorkerDiedIsTakenAgainOnceItsLeaseRunsOut) {
  const RealRun& run = ShortLostRun();
  server::ServerSetup setup = Setup();
  json ann, bob;
  {
    LiveServer server(Setup(0));
    ann = NewPlayer(server);
    bob = NewPlayer(server);
    ASSERT_EQ(Send(server, ReportOf(ann, run.points, run.recording)).status, 202);
    ASSERT_EQ(Send(server, ReportOf(bob, run.points, run.recording)).status, 202);
    // Workers that died: Ann's report taken once, Bob's as often as a report may be.
    const int64_t lease = setup.replays.leaseMs, attempts = setup.replays.maxAttempts;
    EXPECT_TRUE(server.store().Claim("dead", server.now(), (attempts + 1) * lease));
    for (int i = 0; i < attempts; ++i) {
      EXPECT_TRUE(server.store().Claim("dead", server.now(), lease));
      // Moves the clock exactly to the end of the lease, which is enough for the next claim to
      // succeed. After the last round Bob's report has used up its attempts.
      server.MoveClock(lease);
    }
  }
  // A new LiveServer starts its clock at kWednesdayNoon again, so the time moved above is undone
  // and Ann's lease is still running for this server.
  LiveServer again(setup);
  std::this_thread::sleep_for(milliseconds(300));  // idle workers look six times
  EXPECT_TRUE(BoardAround(again, ann)["player"].is_null()) << "taken from a live lease";
  // With 3 attempts this moves the clock by 4 leases, to the very end of Ann's long lease and past
  // the end of Bob's last one. Ann's report has been taken only once, so it may be replayed and
  // ranked.
  again.MoveClock((setup.replays.maxAttempts + 1) * setup.replays.leaseMs);
  EXPECT_EQ(RowOnceRanked(again, ann)["score"], run.points);
  // Bob's run never answered in its replays: rejected, not ranked, no longer pending.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Giving up on Bob's report is the work of the workers in the background, so the test asks again
  // until it no longer shows as pending.
  while (!BoardAround(again, bob)["pending"].is_null() &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  const json board = BoardAround(again, bob);
  EXPECT_TRUE(board["pending"].is_null());
  EXPECT_TRUE(board["player"].is_null());
}

TEST_P(ReplayTest, AFullQueueAnswers503WithRetryAfterAndKeepsNothing) {
  const RealRun& run = ShortLostRun();
  server::ServerSetup setup = Setup(0);
  // Two reports may wait, and without workers none ever leaves the queue, so the third is sure to
  // find it full.
  setup.limits.reports.waiting = 2;
  LiveServer server(setup);
  const json ann = NewPlayer(server), bob = NewPlayer(server), cid = NewPlayer(server);
  EXPECT_EQ(Send(server, ReportOf(ann, run.points, run.recording)).status, 202);
  EXPECT_EQ(Send(server, ReportOf(bob, run.points, run.recording)).status, 202);
  const Answer full = Send(server, ReportOf(cid, run.points, run.recording));
  EXPECT_EQ(full.status, 503) << full.body;
  EXPECT_EQ(full.body["error"], "busy");
  // The header carries whole seconds as text, taken from the server's own constant so that the two
  // cannot drift apart.
  EXPECT_EQ(full.retryAfter, std::to_string(server::kQueueFullRetrySeconds));
  EXPECT_TRUE(BoardAround(server, cid)["pending"].is_null()) << "the refused report was kept";
  // A refusal before the queue is no report waiting.
  EXPECT_EQ(Send(server, ReportOf(cid, run.points + 1, run.recording)).status, 422);
}

INSTANTIATE_ON_BOTH_STORES(ReplayTest);

class ReplayWorkerProcessTest : public ::testing::TestWithParam<StoreKind> {};

// A server that replays nothing itself, and workers beside it on the same store.
TEST_P(ReplayWorkerProcessTest, WorkersOfTheirOwnSettleTheReportsAServerStored) {
  const RealRun& run = ShortLostRun();
  ScratchStore scratch(GetParam());
  const auto& address = scratch.address();
  // Both programs get the same store arguments. The store is the only thing they share, so a
  // report can reach the worker in no other way.
  const std::vector<std::string> store =
      address.databaseUrl.empty() ? std::vector<std::string>{"--data", address.dataDir.string()}
                                  : std::vector<std::string>{"--database", address.databaseUrl};
  std::vector<std::string> serving = store, working = store;
  // With no workers of its own the server can only store the report, hence the 202 expected below.
  serving.insert(serving.end(), {"--replay-workers", "0"});
  working.insert(working.end(), {"--worker", "--replay-workers", "1"});

  ServerProcess server(serving);
  auto client = server.Client();
  const json ann = AnswerOf(client.Post("/v1/players", "{}", kJson)).body;
  const json report = {{"player", ann["id"]},
                       {"token", ann["token"]},
                       {"score", run.points},
                       {"run", server::RandomHex(16)},
                       {"recording", run.recording}};
  EXPECT_EQ(AnswerOf(client.Post("/v1/scores", report.dump(), kJson)).status, 202);

  // Started only after the report was stored, so the worker has to find work that was already
  // waiting.
  ServerProcess worker(working);
  const std::string board = "/v1/leaderboard?around=" + ann["id"].get<std::string>();
  json row;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (row.is_null() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(50));
    // The server is asked for the row, not the worker, so the row shows that the server sees what
    // another process wrote to the store.
    row = AnswerOf(client.Get(board.c_str())).body["player"];
  }
  ASSERT_FALSE(row.is_null()) << "the worker settled nothing";
  EXPECT_EQ(row["score"], run.points);
  // A worker process has to end on SIGTERM with status 0, just as a serving one does.
  EXPECT_EQ(worker.Stop(SIGTERM), 0);
}

INSTANTIATE_ON_BOTH_STORES(ReplayWorkerProcessTest);

}  // namespace
}  // namespace server_testing
