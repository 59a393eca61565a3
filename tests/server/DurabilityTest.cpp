// What the server promises when things go wrong: a score answered
// "accepted" (once its run replayed) survives the server being killed, and a database that goes
// away gives quick 503s and then service again on its own.
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "RealRun.h"
#include "ServerTestSupport.h"
#include "server/Secrets.h"

namespace server_testing {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr const char* kJson = "application/json";
// Limits far above what these tests send. All their requests come from one address, and a refusal
// for the rate would hide the answers that the tests are about.
const std::vector<std::string> kGenerous = {
    "--address-rate", "1000000", "--players-per-hour", "1000000", "--reports-per-hour", "1000000"};

// An empty databaseUrl means the store kept in dataDir. Just one of the two options is passed,
// because the server refuses --data together with --database.
std::vector<std::string> StoreArguments(const server::StoreAddress& address) {
  std::vector<std::string> arguments = kGenerous;
  if (address.databaseUrl.empty()) {
    arguments.insert(arguments.end(), {"--data", address.dataDir.string()});
  } else {
    arguments.insert(arguments.end(), {"--database", address.databaseUrl});
  }
  return arguments;
}

class KilledServerTest : public ::testing::TestWithParam<StoreKind> {};

// Many players report the same real run, each as a run of their own: every
// report is replayed before it is accepted.
TEST_P(KilledServerTest, NoAcceptedScoreIsLostWhenTheServerIsKilledInABurst) {
  const RealRun& run = ShortLostRun();
  ScratchStore scratch(GetParam());
  std::vector<std::string> arguments = StoreArguments(scratch.address());
  // A loaded machine may take longer than a second to replay a report: its
  // request waits for the verdict, so that some are answered accepted.
  arguments.insert(arguments.end(), {"--replay-workers", "4", "--verify-wait-ms", "10000"});
  // 8 threads with 3 players each make 24 players. The kill waits for 24 accepted answers, not for
  // 24 different players: a player accepted twice counts twice in `answered` but stands once in
  // `accepted`.
  constexpr int kThreads = 8, kPlayersEach = 3, kAccepted = 24;
  std::vector<json> players;
  std::set<std::string> accepted;
  std::mutex mutex;
  {
    ServerProcess process(arguments);
    auto client = process.Client();
    for (int i = 0; i < kThreads * kPlayersEach; ++i) {
      const auto made = client.Post("/v1/players", "{}", kJson);
      ASSERT_TRUE(made && made->status == 201);
      players.push_back(json::parse(made->body));
    }
    std::atomic<int> answered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        auto own = process.Client();
        for (int i = 0;; ++i) {
          // Thread t goes round its own three players, so thread 2 uses 6, 7, 8, 6 and so on. The
          // vector no longer changes once the threads run, so reading it needs no lock.
          const json& player = players[static_cast<size_t>(t * kPlayersEach + i % kPlayersEach)];
          const json report = {{"player", player["id"]},
                               {"token", player["token"]},
                               {"score", run.points},
                               {"run", server::RandomHex(16)},
                               {"recording", run.recording}};
          const auto answer = own.Post("/v1/scores", report.dump(), kJson);
          // The loop has no other way out, so the threads end only after the server is killed. The
          // kill therefore has to come before the joins below.
          if (!answer) return;  // the server is gone
          // Only an answer that arrived and said "accepted" is a promise to check later. A report
          // still pending, or one cut off by the kill, proves nothing either way.
          if (answer->status != 200 || json::parse(answer->body)["status"] != "accepted") continue;
          ++answered;
          std::lock_guard lock(mutex);
          accepted.insert(player["id"].get<std::string>());
        }
      });
    }
    // The deadline ends the wait on a machine too slow for 24 answers. The test then goes on with
    // the ones it has, as long as there is at least one.
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (answered < kAccepted && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // SIGKILL cannot be caught, so no shutdown code gets to flush anything, and the threads are
    // still sending when it strikes. The expected status is 128 + 9 = 137.
    EXPECT_EQ(process.Stop(SIGKILL), 128 + SIGKILL);
    for (auto& thread : threads) thread.join();
  }
  // With no accepted player the loop below would check nothing and still pass.
  ASSERT_FALSE(accepted.empty());

  // The same arguments open the same store, so whatever this server shows was on disk or in the
  // database when the first one died.
  ServerProcess again(arguments);
  auto client = again.Client();
  for (const std::string& id : accepted) {
    // The player's own row comes in "player", apart from the top list, so a limit of 1 is enough
    // whatever the player's rank.
    const auto board = client.Get(("/v1/leaderboard?limit=1&around=" + id).c_str());
    ASSERT_TRUE(board && board->status == 200);
    const json row = json::parse(board->body)["player"];
    ASSERT_FALSE(row.is_null()) << "an accepted score is gone: " << id;
    // Every report carried the same score, so equality holds however many of a player's reports
    // were accepted.
    EXPECT_EQ(row["score"], run.points) << id;
  }
}

INSTANTIATE_ON_BOTH_STORES(KilledServerTest);

// A cluster of this test's own: stopping it must not disturb the others.
TEST(DatabaseOutageTest, ReadsGetQuick503sWhileTheDatabaseIsDownAndServiceAfter) {
  TempDir dir;
  const std::string state = (dir.path() / "state").string();
  const std::string cluster = SPINBOLT_PG_CLUSTER;
  ASSERT_EQ(Shell(cluster + " start " + state), 0);
  std::ifstream in(state);
  std::string url;
  // The start command leaves the address of the new cluster in the first line of the state file.
  // The same file tells the later commands which cluster to pause and stop.
  std::getline(in, url);

  ServerProcess process([&] {
    std::vector<std::string> arguments = kGenerous;
    arguments.insert(arguments.end(), {"--database", url});
    return arguments;
  }());
  struct Seen {
    Clock::duration took;
    int status;  // 0: no answer
    Clock::time_point at;
  };
  std::vector<Seen> seen;
  std::mutex mutex;
  std::atomic<bool> reading{true};
  std::vector<std::thread> readers;
  for (int r = 0; r < 4; ++r) {
    readers.emplace_back([&] {
      auto client = process.Client();
      while (reading) {
        const auto start = Clock::now();
        const auto answer = client.Get("/v1/leaderboard");
        std::lock_guard lock(mutex);
        seen.push_back({Clock::now() - start, answer ? answer->status : 0, start});
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  // Some reads go through before the outage, so that the server has already used the database when
  // it vanishes.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto down = Clock::now();
  ASSERT_EQ(Shell(cluster + " pause " + state + " 2"), 0);  // down for two seconds
  // The pause command returns when its two seconds are over, and this moment is taken as the end
  // of the outage.
  const auto up = Clock::now();
  const auto deadline = up + std::chrono::seconds(10);
  bool served = false;
  while (!served && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard lock(mutex);
    // The latest request must have started after `up` and got a 200. An answer to a request begun
    // before that would not show that service came back.
    served = !seen.empty() && seen.back().at > up && seen.back().status == 200;
  }
  reading = false;
  for (auto& reader : readers) reader.join();
  Shell(cluster + " stop " + state);

  EXPECT_TRUE(served) << "no service after the database came back";
  int unavailable = 0;
  for (const Seen& s : seen) {
    EXPECT_NE(s.status, 0) << "a request went unanswered";
    EXPECT_TRUE(s.status == 200 || s.status == 503) << s.status;
    // The outage lasts two seconds, so a request that simply waited for the database would overrun
    // this one-second limit.
    EXPECT_LT(s.took, std::chrono::seconds(1)) << "a request hung on the missing database";
    if (s.status == 503) {
      ++unavailable;
      // A 503 has to end after the outage began, though it may start before: a request sent 10 ms
      // early that took 30 ms still passes. Any earlier 503 would have had no cause.
      EXPECT_GT(s.at + s.took, down);
    }
  }
  // Four readers held for a full second by each answer would collect only about 8 in two seconds,
  // so more than 10 also shows that the refusals came quickly.
  EXPECT_GT(unavailable, 10) << "the outage went unnoticed";
}

}  // namespace
}  // namespace server_testing
