// A real run against a real server: the game signs in when its record is
// kept, posts the run's points with the run's recording, and the server
// ranks them only once its own replay of that recording reached them.
#include <gtest/gtest.h>

#include <thread>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "engine/desktop/CurlHttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIDriver.h"
#include "server/LiveServer.h"
#include "server/SqliteSession.h"
#include "services/RunRecorder.h"
#include "services/ServicesTestSupport.h"

namespace app {
namespace {

TEST(OnlineRunTest, ARunsRecordReachesTheBoardThroughTheServersReplayOfIt) {
  server_testing::TempDir dir;
  server::ServerSetup setup;
  setup.store.dataDir = dir.path() / "store";
  setup.replays.answerWithin = std::chrono::seconds(20);
  server_testing::LiveServer server(setup);

  engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
  engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);
  engine::Platform::prefs().SetInt("first", 1);  // signed in through the button before
  // The best of an older version, whose run no server replays: it stays on
  // the device, and the next record goes out with its own run.
  constexpr int kOlderBest = 3;
  engine::Platform::prefs().SetInt("cur_record", kOlderBest);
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
    // Taps in quick succession until an arrow strikes an arrow: the second
    // chance shows the run's points, which are a record.
    for (int frame = 0; frame < 3000 && RunRecorder::EndNow() != run_recording::RunEnd::Lost;
         ++frame) {
      session.scene().input().pointerPressed = frame % 4 == 0;
      session.RunFrame();
    }
    // The record signs in and is posted; the frames go on meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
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
  ASSERT_GT(record, kOlderBest);

  const auto board = server.store().Leaderboard(server::kAllTime, std::nullopt, 50, 5);
  ASSERT_EQ(board.top.size(), 1u);
  EXPECT_EQ(board.top[0].score, record);
  server::SqliteSession store(setup.store.dataDir / server::kSqliteFileName, 1000,
                              std::make_shared<std::mutex>());
  const auto reports = store.Query("SELECT score, status, settled_at FROM reports", {});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Int(0), record);
  EXPECT_EQ(reports[0].Int(1), static_cast<int>(server::ReportStatus::Accepted));
  EXPECT_FALSE(reports[0].IsNull(2)) << "ranked without its replay";
}

}  // namespace
}  // namespace app
