// A real run against a real server: the game signs in when its record is
// kept, posts the run's points with the run's recording, and that recording
// plays again to the very score the server ranked.
#include <gtest/gtest.h>

#include <thread>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "app/Replay.h"
#include "engine/desktop/CurlHttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIDriver.h"
#include "server/LiveServer.h"
#include "server/SqliteSession.h"
#include "services/ServicesTestSupport.h"

namespace app {
namespace {

TEST(OnlineRunTest, ARunsRecordReachesTheBoardWithARecordingThatPlaysAgainToIt) {
  server_testing::TempDir dir;
  server::ServerSetup setup;
  setup.store.dataDir = dir.path() / "store";
  server_testing::LiveServer server(setup);

  engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
  engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);
  engine::Platform::prefs().SetInt("first", 1);  // signed in through the button before
  engine::Platform::SetHttp(std::make_unique<engine::CurlHttpClient>());
  AppOptions options;
  options.seed = 31;
  options.ads = "nofill";
  options.serverUrl = server.url();
  SetUpPlatform(options);
  {
    GameSession session(options, std::make_unique<GameScene>());
    services_testing::LogLines log;  // after the on-screen log took the receiver
    const auto frames = [&](int count) {
      for (int i = 0; i < count; ++i) session.RunFrame();
    };
    const engine::FrameRunner runner = [&] { session.RunFrame(); };
    frames(50);
    ASSERT_EQ(engine::PressButton(session.scene(), "PlayButton", runner), "");
    session.SetAutoplay(true);
    frames(1500);
    session.SetAutoplay(false);
    ASSERT_EQ(engine::PressButton(session.scene(), "PauseButton", runner), "");
    frames(50);
    ASSERT_EQ(engine::PressButton(session.scene(), "PauseMenuButton", runner), "");
    // The record signs in and is posted; the frames go on meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!log.Has("Posted") && !log.Has("Post failed") &&
           std::chrono::steady_clock::now() < deadline) {
      session.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(log.Has("Logined"));
    ASSERT_TRUE(log.Has("Posted"));
  }
  engine::Platform::SetHttp(std::make_unique<engine::HttpClient>());
  const int record = engine::Platform::prefs().GetInt("cur_record");
  ASSERT_GT(record, 0);

  const auto board = server.store().Leaderboard(server::kAllTime, std::nullopt, 50, 5);
  ASSERT_EQ(board.top.size(), 1u);
  EXPECT_EQ(board.top[0].score, record);
  server::SqliteSession store(setup.store.dataDir / server::kSqliteFileName, 1000,
                              std::make_shared<std::mutex>());
  const auto reports = store.Query("SELECT score, recording FROM reports", {});
  ASSERT_EQ(reports.size(), 1u);
  const ReplayOutcome replayed = ReplayRecording(reports[0].Text(1));
  EXPECT_TRUE(replayed.agrees) << replayed.reason;
  EXPECT_EQ(replayed.points, record);
  EXPECT_EQ(replayed.end, run_recording::RunEnd::Left);
}

}  // namespace
}  // namespace app
