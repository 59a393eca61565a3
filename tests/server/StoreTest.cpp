// The store's promises, on SQLite and on PostgreSQL alike: the schema made
// and kept, players found by their token's hash, reports ranked into the
// all-time and weekly boards with ranks read from the score counts, replays
// and floods refused with nothing stored.
#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include "ServerTestSupport.h"
#include "server/Migrations.h"
#include "server/OpenStore.h"
#include "server/PostgresSession.h"
#include "server/Secrets.h"
#include "server/SqliteSession.h"
#include "server/Week.h"

namespace server_testing {
namespace {

using server::Board;
using server::BoardRow;
using server::ReportStatus;
using server::Submitted;

constexpr int64_t kDayMs = 86'400'000;

class StoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  StoreTest() : scratch(GetParam()), store(server::OpenStore(scratch.address(), kWednesdayNoon)) {}

  // A player called `name`, with a token of its own; its id.
  std::string Player(const std::string& name) {
    const std::string id = server::RandomHex(server::kPlayerIdBytes);
    store->CreatePlayer({id, server::Sha256Hex(id + "-token"), name, "en", kWednesdayNoon});
    names[id] = name;
    return id;
  }
  Submitted Report(const std::string& player, int score, int64_t at = kWednesdayNoon,
                   ReportStatus status = ReportStatus::Accepted, std::string run = {}) {
    if (run.empty()) run = server::RandomHex(16);
    return store->Submit({player, run, score, "", at, server::WeekOf(at)}, status, limit);
  }
  Board AllTime(const std::optional<std::string>& around = std::nullopt, int top = 50) {
    return store->Leaderboard(server::kAllTime, around, top, 5);
  }
  // "name:score@rank" of each row.
  std::vector<std::string> Shown(const std::vector<BoardRow>& rows) const {
    std::vector<std::string> shown;
    for (const BoardRow& row : rows) {
      EXPECT_EQ(row.name, names.at(row.playerId));
      shown.push_back(row.name + ":" + std::to_string(row.score) + "@" + std::to_string(row.rank));
    }
    return shown;
  }

  ScratchStore scratch;
  std::unique_ptr<server::Store> store;
  server::ReportLimit limit;
  std::map<std::string, std::string> names;
};

TEST_P(StoreTest, MigratesOnceAndKeepsWhatItHoldsWhenOpenedAgain) {
  EXPECT_EQ(store->kind(), GetParam() == StoreKind::Sqlite ? "sqlite" : "postgresql");
  EXPECT_EQ(store->SchemaVersion(), server::LatestSchemaVersion());
  const std::string ann = Player("Ann");
  ASSERT_EQ(Report(ann, 40).outcome, Submitted::Outcome::Stored);
  store.reset();
  store = server::OpenStore(scratch.address(), kWednesdayNoon + 1000);
  EXPECT_EQ(store->SchemaVersion(), server::LatestSchemaVersion());
  EXPECT_EQ(Shown(AllTime().top), (std::vector<std::string>{"Ann:40@1"}));
}

TEST_P(StoreTest, AStoreFromANewerServerIsLeftAlone) {
  store.reset();
  // What a newer server's migration would have recorded.
  const auto& address = scratch.address();
  std::unique_ptr<server::SqlSession> session;
  if (GetParam() == StoreKind::Sqlite) {
    session = std::make_unique<server::SqliteSession>(address.dataDir / server::kSqliteFileName,
                                                      1000, std::make_shared<std::mutex>());
  } else {
    session = std::make_unique<server::PostgresSession>(address.databaseUrl, 1000);
  }
  session->Execute("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)",
                   {int64_t{server::LatestSchemaVersion() + 1}, int64_t{0}});
  try {
    server::OpenStore(address, kWednesdayNoon);
    ADD_FAILURE() << "opened a store of a newer schema";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("newer server"), std::string::npos) << e.what();
  }
}

TEST_P(StoreTest, APlayerIsFoundByTheHashOfTheTokenAndKeepsANewName) {
  const std::string id = Player("Swift Otter");
  const auto found = store->PlayerByTokenHash(server::Sha256Hex(id + "-token"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, id);
  EXPECT_EQ(found->name, "Swift Otter");
  EXPECT_FALSE(store->PlayerByTokenHash(server::Sha256Hex(id + "-other")));
  store->Rename(id, "Kluge Eule", "de");
  EXPECT_EQ(store->PlayerByTokenHash(server::Sha256Hex(id + "-token"))->name, "Kluge Eule");
  EXPECT_EQ(store->PlayerByTokenHash(server::Sha256Hex(id + "-token"))->language, "de");
}

TEST_P(StoreTest, TheBoardKeepsEachPlayersBestAndRanksEqualScoresAlike) {
  const std::string ann = Player("Ann"), bob = Player("Bob"), cid = Player("Cid"),
                    dee = Player("Dee");
  struct Step {
    std::string player;
    int score;
    int64_t rank;  // all-time, as the report's answer gives it
  };
  const Step steps[] = {
      {ann, 30, 1}, {bob, 50, 1},
      {cid, 30, 2}, {ann, 20, 2},  // lower than Ann's best: the best stays
      {dee, 50, 1},                // equal to Bob's: shares his rank, and comes after him
      {cid, 60, 1},
  };
  for (const Step& step : steps) {
    const Submitted submitted = Report(step.player, step.score);
    ASSERT_EQ(submitted.outcome, Submitted::Outcome::Stored);
    EXPECT_EQ(submitted.rank, step.rank) << names[step.player] << " " << step.score;
  }
  const Board board = AllTime();
  EXPECT_EQ(Shown(board.top),
            (std::vector<std::string>{"Cid:60@1", "Bob:50@2", "Dee:50@2", "Ann:30@4"}));
  EXPECT_EQ(board.players, 4);
  EXPECT_TRUE(board.around.empty());
  EXPECT_FALSE(board.player);
  EXPECT_EQ(Shown(AllTime(std::nullopt, 2).top),
            (std::vector<std::string>{"Cid:60@1", "Bob:50@2"}));
}

TEST_P(StoreTest, APlayerFarDownGetsTheirRankAndFiveRowsAboveAndBelow) {
  std::vector<std::string> players;
  for (int i = 0; i < 40; ++i) {
    players.push_back(Player("P" + std::to_string(i)));
    // Scores 400, 390, ...: two players a score from P20 on, so ties fall in the window.
    ASSERT_EQ(Report(players.back(), 400 - 10 * (i < 20 ? i : 20 + (i - 20) / 2)).outcome,
              Submitted::Outcome::Stored);
  }
  const Board board = AllTime(players[30], 10);
  ASSERT_TRUE(board.player);
  EXPECT_EQ(board.player->playerId, players[30]);
  EXPECT_EQ(board.player->score, 150);
  EXPECT_EQ(board.player->rank, 31);  // P30 ties with P31, who reported later
  EXPECT_EQ(Shown(board.around),
            (std::vector<std::string>{"P25:180@25", "P26:170@27", "P27:170@27", "P28:160@29",
                                      "P29:160@29", "P30:150@31", "P31:150@31", "P32:140@33",
                                      "P33:140@33", "P34:130@35", "P35:130@35"}));
  EXPECT_EQ(board.top.size(), 10u);
  EXPECT_EQ(board.players, 40);

  // At the very top and the very bottom the window is cut short.
  EXPECT_EQ(Shown(AllTime(players[0], 1).around),
            (std::vector<std::string>{"P0:400@1", "P1:390@2", "P2:380@3", "P3:370@4", "P4:360@5",
                                      "P5:350@6"}));
  EXPECT_EQ(AllTime(players[39], 1).around.size(), 6u);
  EXPECT_EQ(AllTime(players[39], 1).player->rank, 39);
  // A player without a score has no row.
  const Board unranked = AllTime(Player("Newcomer"));
  EXPECT_FALSE(unranked.player);
  EXPECT_TRUE(unranked.around.empty());
}

TEST_P(StoreTest, EachWeekHasABoardOfItsOwnFromMondayMidnightUtc) {
  const std::string ann = Player("Ann"), bob = Player("Bob");
  ASSERT_EQ(Report(ann, 90).outcome, Submitted::Outcome::Stored);
  // Sunday 19 May, 23:59:59.999 UTC is still the same week; a moment later is the next.
  const int64_t sundayLast = kWednesdayNoon + 4 * kDayMs + 12 * 3'600'000 - 1;
  ASSERT_EQ(server::WeekOf(sundayLast), server::WeekOf(kWednesdayNoon));
  ASSERT_EQ(Report(bob, 40, sundayLast).outcome, Submitted::Outcome::Stored);
  const int64_t monday = sundayLast + 1;
  ASSERT_EQ(Report(bob, 30, monday).outcome, Submitted::Outcome::Stored);
  const int thisWeek = server::WeekOf(kWednesdayNoon), nextWeek = server::WeekOf(monday);
  ASSERT_EQ(nextWeek, thisWeek + 7);

  EXPECT_EQ(Shown(store->Leaderboard(thisWeek, std::nullopt, 50, 5).top),
            (std::vector<std::string>{"Ann:90@1", "Bob:40@2"}));
  EXPECT_EQ(Shown(store->Leaderboard(nextWeek, bob, 50, 5).top),
            (std::vector<std::string>{"Bob:30@1"}));
  EXPECT_EQ(store->Leaderboard(nextWeek, ann, 50, 5).player, std::nullopt);
  EXPECT_EQ(Shown(AllTime().top), (std::vector<std::string>{"Ann:90@1", "Bob:40@2"}));
}

TEST_P(StoreTest, ReplaysFloodsAndPendingReportsLeaveTheBoardAsItWas) {
  const std::string ann = Player("Ann"), bob = Player("Bob");
  ASSERT_EQ(Report(ann, 50, kWednesdayNoon, ReportStatus::Accepted, "run-one").outcome,
            Submitted::Outcome::Stored);
  // The same run again, even with another score, is a replay; another player's run is not.
  EXPECT_EQ(Report(ann, 70, kWednesdayNoon, ReportStatus::Accepted, "run-one").outcome,
            Submitted::Outcome::Replayed);
  EXPECT_EQ(Report(bob, 20, kWednesdayNoon, ReportStatus::Accepted, "run-one").outcome,
            Submitted::Outcome::Stored);
  // A pending report is kept but not ranked.
  const Submitted pending = Report(bob, 99, kWednesdayNoon, ReportStatus::Pending);
  EXPECT_EQ(pending.outcome, Submitted::Outcome::Stored);
  EXPECT_FALSE(pending.rank);

  limit = {60'000, 3};  // Ann has made one report this minute, Bob two
  EXPECT_EQ(Report(ann, 60).outcome, Submitted::Outcome::Stored);
  EXPECT_EQ(Report(ann, 65).outcome, Submitted::Outcome::Stored);
  EXPECT_EQ(Report(ann, 80).outcome, Submitted::Outcome::TooMany);
  EXPECT_EQ(Report(ann, 80, kWednesdayNoon + 61'000).outcome, Submitted::Outcome::Stored);
  limit = {};
  EXPECT_EQ(Report(ann, 90, kWednesdayNoon + 61'000, ReportStatus::Accepted, "run-one").outcome,
            Submitted::Outcome::Replayed);

  const Board board = AllTime();
  EXPECT_EQ(Shown(board.top), (std::vector<std::string>{"Ann:80@1", "Bob:20@2"}));
}

// The replay workers' queue: the oldest waiting report first, each held by
// one worker until its lease runs out, settled only by the worker holding it.
TEST_P(StoreTest, WorkersTakeTheOldestReportAndSettleOnlyWhatTheyHold) {
  const std::string ann = Player("Ann"), bob = Player("Bob");
  constexpr int64_t kLease = 60'000;
  limit.waiting = 3;
  ASSERT_EQ(Report(ann, 50, kWednesdayNoon, ReportStatus::Pending).outcome,
            Submitted::Outcome::Stored);
  ASSERT_EQ(Report(bob, 70, kWednesdayNoon, ReportStatus::Pending).outcome,
            Submitted::Outcome::Stored);
  // Received on Sunday night, settled in the next week: ranked in the week it came in.
  const int64_t sunday = kWednesdayNoon + 4 * kDayMs + 11 * 3'600'000;
  ASSERT_EQ(Report(ann, 90, sunday, ReportStatus::Pending).outcome, Submitted::Outcome::Stored);
  EXPECT_EQ(Report(bob, 99, sunday, ReportStatus::Pending).outcome, Submitted::Outcome::QueueFull);
  EXPECT_EQ(Report(bob, 10, sunday).outcome, Submitted::Outcome::Stored) << "accepted: no queue";
  EXPECT_EQ(AllTime(ann).pending, 90);
  EXPECT_EQ(AllTime(bob).pending, 70) << "above Bob's 10";

  const int64_t monday = sunday + 2 * 3'600'000;
  const auto first = store->Claim("w1", monday, kLease),
             second = store->Claim("w2", monday, kLease),
             third = store->Claim("w3", monday, kLease);
  ASSERT_TRUE(first && second && third);
  EXPECT_FALSE(store->Claim("w4", monday, kLease)) << "every report is held";
  EXPECT_EQ(std::make_tuple(first->playerId, first->score, first->attempts, first->receivedAt),
            std::make_tuple(ann, 50, 1, kWednesdayNoon));
  EXPECT_EQ(second->score, 70);
  EXPECT_EQ(third->score, 90);
  EXPECT_EQ(third->claim, "w3");

  server::ClaimedReport forged = *first;
  forged.claim = "w9";
  EXPECT_FALSE(store->Settle(forged, ReportStatus::Accepted, "", monday).applied);
  const server::Settlement settled = store->Settle(*first, ReportStatus::Accepted, "", monday);
  EXPECT_TRUE(settled.applied);
  EXPECT_EQ(settled.rank, 1);
  EXPECT_FALSE(store->Settle(*first, ReportStatus::Accepted, "", monday).applied) << "settled";
  EXPECT_TRUE(store->Settle(*second, ReportStatus::Rejected, "another score", monday).applied);
  EXPECT_EQ(Shown(AllTime().top), (std::vector<std::string>{"Ann:50@1", "Bob:10@2"}));
  EXPECT_FALSE(AllTime(bob).pending) << "rejected: waits no more";

  // The third's worker died: once its lease runs out another takes it, and the first cannot settle.
  EXPECT_FALSE(store->Claim("w5", monday + kLease - 1, kLease));
  const auto again = store->Claim("w5", monday + kLease, kLease);
  ASSERT_TRUE(again);
  EXPECT_EQ(std::make_pair(again->id, again->attempts), std::make_pair(third->id, 2));
  EXPECT_FALSE(store->Settle(*third, ReportStatus::Accepted, "", monday + kLease).applied);
  EXPECT_TRUE(store->Settle(*again, ReportStatus::Accepted, "", monday + kLease).applied);
  EXPECT_EQ(Shown(AllTime().top), (std::vector<std::string>{"Ann:90@1", "Bob:10@2"}));
  EXPECT_EQ(Shown(store->Leaderboard(server::WeekOf(sunday), std::nullopt, 50, 5).top),
            (std::vector<std::string>{"Ann:90@1", "Bob:10@2"}));
  EXPECT_TRUE(store->Leaderboard(server::WeekOf(monday), std::nullopt, 50, 5).top.empty());
  EXPECT_FALSE(AllTime(ann).pending);
}

// Workers on many connections at once (many machines, on PostgreSQL) never
// take the same report twice, and leave none behind.
TEST_P(StoreTest, ConcurrentWorkersTakeEachReportOnce) {
  constexpr int kReports = 48;
  std::vector<std::string> players;
  for (int i = 0; i < 6; ++i) players.push_back(Player("W" + std::to_string(i)));
  limit.waiting = kReports;
  for (int i = 0; i < kReports; ++i) {
    ASSERT_EQ(Report(players[static_cast<size_t>(i) % players.size()], i, kWednesdayNoon,
                     ReportStatus::Pending)
                  .outcome,
              Submitted::Outcome::Stored);
  }
  std::mutex mutex;
  std::vector<int64_t> taken;
  std::vector<std::thread> workers;
  for (int w = 0; w < 8; ++w) {
    workers.emplace_back([&, w] {
      while (auto report = store->Claim("w" + std::to_string(w), kWednesdayNoon, 60'000)) {
        store->Settle(*report, ReportStatus::Accepted, "", kWednesdayNoon);
        std::lock_guard lock(mutex);
        taken.push_back(report->id);
      }
    });
  }
  for (auto& worker : workers) worker.join();
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken.size(), static_cast<size_t>(kReports));
  EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end()) << "taken twice";
  EXPECT_EQ(AllTime().top.size(), players.size());
}

// Ranks count the players above across the runs of scores the store sums by.
TEST_P(StoreTest, RanksAreTrueAcrossEveryRunOfScores) {
  const int scores[] = {0, 63, 64, 64, 127, 128, 129, 1000, 1'000'000, 63, 0};
  std::vector<std::string> ids;
  for (const int score : scores) {
    ids.push_back(Player("S" + std::to_string(ids.size())));
    ASSERT_EQ(Report(ids.back(), score).outcome, Submitted::Outcome::Stored);
  }
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto higher = std::count_if(std::begin(scores), std::end(scores),
                                      [&](int other) { return other > scores[i]; });
    const Board board = AllTime(ids[i], 1);
    ASSERT_TRUE(board.player) << i;
    EXPECT_EQ(board.player->rank, higher + 1) << "score " << scores[i];
    for (const BoardRow& row : board.around) {
      const auto above = std::count_if(std::begin(scores), std::end(scores),
                                       [&](int other) { return other > row.score; });
      EXPECT_EQ(row.rank, above + 1) << "around " << scores[i] << ": " << row.score;
    }
    EXPECT_EQ(board.players, static_cast<int64_t>(ids.size()));
  }
  // A best raised across runs moves its player between them.
  EXPECT_EQ(Report(ids[0], 200).rank, 3);
  EXPECT_EQ(AllTime(ids[1], 1).player->rank, 9);
}

// Reports of many players at once from many threads: every one is stored, the
// counts add up to the bests, and no two transactions wait on each other for good.
TEST_P(StoreTest, ConcurrentReportsKeepTheCountsTrue) {
  constexpr int kPlayers = 24, kReportsEach = 12;
  std::vector<std::string> players;
  for (int i = 0; i < kPlayers; ++i) players.push_back(Player("T" + std::to_string(i)));
  std::vector<std::thread> threads;
  std::atomic<int> stored{0};
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      std::mt19937 random(static_cast<unsigned>(t));
      for (int i = t; i < kPlayers; i += 8) {
        for (int r = 0; r < kReportsEach; ++r) {
          const int score = static_cast<int>(random() % 20) * 5;
          if (Report(players[static_cast<size_t>(i)], score).outcome ==
              Submitted::Outcome::Stored) {
            ++stored;
          }
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(stored.load(), kPlayers * kReportsEach);
  const Board board = AllTime();
  ASSERT_EQ(board.top.size(), static_cast<size_t>(kPlayers));
  EXPECT_EQ(board.players, kPlayers);
  // Each rank is one past the players with a higher best.
  for (const BoardRow& row : board.top) {
    const auto higher =
        std::count_if(board.top.begin(), board.top.end(),
                      [&](const BoardRow& other) { return other.score > row.score; });
    EXPECT_EQ(row.rank, higher + 1) << row.name;
  }
}

INSTANTIATE_ON_BOTH_STORES(StoreTest);

}  // namespace
}  // namespace server_testing

namespace server_testing {
namespace {

// A read replica serves the boards; players and reports go to the primary.
// Two schemas stand for the primary and its replica here.
TEST(ReadReplicaTest, TheBoardsAreReadFromTheReplicaAndTheRestFromThePrimary) {
  ScratchStore primary(StoreKind::Postgres), replica(StoreKind::Postgres);
  auto copy = server::OpenStore(replica.address(), kWednesdayNoon);
  server::StoreAddress address = primary.address();
  address.boardReadUrl = replica.address().databaseUrl;
  auto store = server::OpenStore(address, kWednesdayNoon);

  const auto add = [](server::Store& to, const std::string& id, int score) {
    to.CreatePlayer({id, server::Sha256Hex(id), id, "en", kWednesdayNoon});
    to.Submit({id, "run", score, "", kWednesdayNoon, server::WeekOf(kWednesdayNoon)},
              server::ReportStatus::Accepted, {});
  };
  add(*store, "0000000000000000000000aa", 10);
  EXPECT_TRUE(store->PlayerByTokenHash(server::Sha256Hex("0000000000000000000000aa")));
  EXPECT_TRUE(store->Leaderboard(server::kAllTime, std::nullopt, 50, 5).top.empty())
      << "the replica has not caught up";
  add(*copy, "0000000000000000000000aa", 10);
  EXPECT_EQ(store->Leaderboard(server::kAllTime, std::nullopt, 50, 5).top.size(), 1u);
}

}  // namespace
}  // namespace server_testing
