// The game's own social service against a real spinbolt-server in the
// test's process: the first sign-in makes a player and keeps its token,
// scores reach the board, the leaderboard screen shows the server's rows
// (the player's marked, however far down) and, offline, the list kept from
// the last visit; nothing ever waits for the server within a frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "LeaderboardScreen.h"
#include "engine/desktop/CurlHttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "server/LiveServer.h"
#include "server/Secrets.h"
#include "services/GPGSManager.h"
#include "services/LeaderboardController.h"
#include "services/PlayerNameRow.h"
#include "services/ServerSocialService.h"
#include "services/ServicesTestSupport.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// A whole game session around a live server. The constructor creates the preferences and the HTTP
// client once, and Start then replaces the scene and its components as often as a test wants, so
// whatever survives a Start has come through the preferences or from the server.
class OnlineWorld {
 public:
  // `verifier`: how the server judges reports (by default, as reported).
  explicit OnlineWorld(std::shared_ptr<server::ScoreVerifier> verifier = nullptr)
      : server(Setup(std::move(verifier))) {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Platform::SetHttp(std::make_unique<engine::CurlHttpClient>());
    Start();
  }
  ~OnlineWorld() {
    // The scene goes first, so its components are destroyed while the client and settings they
    // were using are still in place.
    scene.reset();
    engine::Platform::SetHttp(std::make_unique<engine::HttpClient>());
    engine::Platform::SetSettings(engine::Settings::LoadResource());
  }

  // Called from the initializer of `server`, before the constructor's body has run, so it may use
  // `dir` but none of the members declared after the server.
  server::ServerSetup Setup(std::shared_ptr<server::ScoreVerifier> verifier) {
    server::ServerSetup setup = server_testing::Trusting();
    if (verifier) setup.verifier = std::move(verifier);
    setup.store.dataDir = dir.path() / "store";
    return setup;
  }

  // A start of the game: a new scene over what is stored.
  void Start(const std::string& address = {}) {
    // The old scene is gone before the settings change, so the old and the new service never exist
    // side by side.
    scene.reset();
    engine::Settings settings;
    settings.Override(ServerSocialService::kServerSetting,
                      address.empty() ? server.url() : address);
    // The settings are in place before the service is added, so it finds the address whenever it
    // first looks for it. With an empty argument that is the live server's own.
    engine::Platform::SetSettings(settings);
    scene = std::make_unique<engine::Scene>();
    engine::Scene::BuildScope scope(*scene);
    auto holder = scene->CreateObject("Social");
    auto& s = holder->AddComponent<ServerSocialService>();
    s.view = services_testing::BuildLeaderboardScreen(*scene);
    auto& m = holder->AddComponent<GPGSManager>();
    m.social = s.ref<ServerSocialService>();
    // These Refs point into the new scene. A test that kept a view or service from before a Start
    // would hold something already destroyed.
    service = s.ref<ServerSocialService>();
    manager = m.ref<GPGSManager>();
    board = holder->AddComponent<LeaderboardController>().ref<LeaderboardController>();
  }

  // Frames until `done` holds (or ten seconds pass); the frames it took.
  int FramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int frames = 0;
    // The condition is tested before the first frame, so nothing runs when it already holds, and
    // the count is then 0.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine::Platform::http().Poll();
      scene->Frame(0.01);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks the condition once more, so it must be free of side effects. On a timeout the failure
    // is recorded and the caller carries on.
    EXPECT_TRUE(done()) << "nothing came";
    return frames;
  }
  // Steps a fixed number of frames without sleeping, for checks that something did not happen or
  // that it needs no answer from the server.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Platform::http().Poll();
      scene->Frame(0.01);
    }
  }
  // Runs frames until the log has `line`.
  void Await(const std::string& line) {
    // Looks through the whole log, so a line from an earlier step ends the wait at once. Clear the
    // log first when the same line may already be there.
    FramesUntil([&] { return log.Has(line); });
  }
  bool SignIn() {
    // Empty until the callback comes, which keeps no answer yet apart from a refusal. If none
    // arrives in time the result is false.
    std::optional<bool> answer;
    service->Authenticate([&](bool ok) { answer = ok; });
    FramesUntil([&] { return answer.has_value(); });
    return answer.value_or(false);
  }
  LeaderboardView& View() { return *service->view; }
  // A player who reported `score`, made straight in the server's store.
  void Rival(const std::string& name, int score) {
    // A rival never signs in, so the hash of its id can serve as its token hash.
    const std::string id = server::RandomHex(server::kPlayerIdBytes);
    server.store().CreatePlayer({id, server::Sha256Hex(id), name, "en", server.now()});
    // Stored as Accepted directly, so the server's verifier is not asked and the score is ranked
    // even when every report is being held.
    server.store().Submit({id, server::RandomHex(16), score, "", server.now(), 0},
                          server::ReportStatus::Accepted, {});
  }
  // Writes each shown row as "rank name score", with " *" added when its background has the
  // player's colour, as in "2 Ann 150 *". Rows the view holds beyond shownRows are left out.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (size_t i = 0; i < View().shownRows(); ++i) {
      const auto& row = View().rows()[i];
      const bool marked = row.back->color == View().playerRowColor;
      rows.push_back(row.rank->text + " " + row.name->text + " " + row.score->text +
                     (marked ? " *" : ""));
    }
    return rows;
  }
  json Stored(const char* key) {
    // With exceptions turned off, text that cannot be parsed gives a discarded value, and the test
    // fails on its comparison instead of on a throw.
    return json::parse(engine::Platform::prefs().GetString(key), nullptr, false);
  }

  // Declared before the server because Setup reads its path while the server is being constructed.
  // Members are destroyed in reverse, so the directory also outlives the server that stores into
  // it.
  server_testing::TempDir dir;
  server_testing::LiveServer server;
  services_testing::LogLines log;
  std::unique_ptr<engine::Scene> scene;
  engine::Ref<ServerSocialService> service;
  engine::Ref<GPGSManager> manager;
  engine::Ref<LeaderboardController> board;
};

TEST(ServerSocialServiceTest, TheFirstSignInMakesAPlayerAndKeepsOnlyWhatTheGameNeeds) {
  OnlineWorld world;
  // Set before the sign-in, as the language goes to the server with the new player; the check on
  // "de" below depends on it.
  engine::Platform::prefs().SetInt("CurrLanguage", 1);
  EXPECT_FALSE(world.service->IsAuthenticated());
  // Two sign-ins at once make one player.
  std::vector<bool> answers;
  world.service->Authenticate([&](bool ok) { answers.push_back(ok); });
  world.service->Authenticate([&](bool ok) { answers.push_back(ok); });
  // Neither callback may run inside Authenticate, so callers can rely on their own code finishing
  // first.
  EXPECT_TRUE(answers.empty()) << "answered inside the call";
  world.FramesUntil([&] { return answers.size() == 2; });
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  ASSERT_TRUE(world.service->IsAuthenticated());

  const json player = world.Stored(ServerSocialService::kPlayerKey);
  const std::string token = engine::Platform::prefs().GetString(ServerSocialService::kTokenKey);
  EXPECT_EQ(player["id"], world.service->playerId());
  EXPECT_EQ(player["name"], world.service->PlayerName());
  // The store finds players by the hash of a token, so the kept token has to be hashed before the
  // lookup.
  const auto onServer = world.server.store().PlayerByTokenHash(server::Sha256Hex(token));
  ASSERT_TRUE(onServer) << "the kept token is the player's";
  EXPECT_EQ(onServer->id, world.service->playerId());
  EXPECT_EQ(onServer->language, "de") << "named in the player's language";
  EXPECT_FALSE(world.log.AnyContains(token)) << "the token reached the log";

  // The next start is signed in at once, without the network.
  world.Start();
  engine::Platform::http().SetOffline(true);
  // No frame has run since Start, so the service must have read the stored player while it was
  // being set up.
  EXPECT_TRUE(world.service->IsAuthenticated());
  // Succeeds with the network off, which shows that a stored player is enough and no request is
  // needed.
  EXPECT_TRUE(world.SignIn());
  EXPECT_EQ(world.service->PlayerName(), onServer->name);
  engine::Platform::http().SetOffline(false);
}

TEST(ServerSocialServiceTest, TheLeaderboardsFlowIsAsBeforeWithTheServerBehindIt) {
  OnlineWorld world;
  // A record before any sign-in stays on the device.
  world.board->SaveRecord(120);
  // Gives a wrongly sent report a few frames to leave before the board is checked for being empty.
  world.Frames(3);
  EXPECT_TRUE(world.server.store().Leaderboard(0, std::nullopt, 50, 5).top.empty());
  // The button signs in, marks the flag and opens the board; 120 is not posted by it.
  world.board->ShowLeaderboard();
  world.Await("Logined");
  EXPECT_EQ(world.board->isFirst(), 1);
  EXPECT_TRUE(world.View().isOpen());
  // A new record is posted at once: signed in and "first" set.
  world.log.lines.clear();
  world.board->SaveRecord(150);
  world.Await("Posted");
  EXPECT_EQ(world.log.Count("Post failed"), 0);
  const auto top = world.server.store().Leaderboard(0, std::nullopt, 50, 5).top;
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].score, 150);
  EXPECT_EQ(top[0].playerId, world.service->playerId());
}

TEST(ServerSocialServiceTest, TheScreenShowsTheServersRowsWithThePlayersMarkedFarDown) {
  OnlineWorld world;
  // Scores run from 1000 down to 946, one apart, so no two rivals tie and each rank is certain.
  for (int i = 0; i < 55; ++i) world.Rival("Rival" + std::to_string(i), 1000 - i);
  ASSERT_TRUE(world.SignIn());
  world.manager->PostScoreToLeaders(900);  // 1000..946 are better: rank 56
  world.Await("Posted");
  // A template of the test's own, with both placeholders, makes the note predictable whatever
  // wording the screen is built with.
  world.View().lines.rank->text = "{rank} of {players}";
  world.manager->ShowLeaderboardUI();
  // Read before any frame has run: the screen opens at once with its loading line, and the rows
  // follow when the server answers.
  EXPECT_EQ(world.View().note->text, world.View().lines.loading->text);
  world.FramesUntil([&] { return world.View().shownRows() > 0; });
  EXPECT_EQ(world.View().note->text, "56 of 56");
  const auto rows = world.Rows();
  // The best 50, then ranks 51 to 56: the five rows above the player and the player's own.
  ASSERT_EQ(rows.size(), 50u + 6u);
  EXPECT_EQ(rows[0], "1 Rival0 1000");
  // Rival49 has 1000 - 49 = 951. The next row, Rival50 with 950, already belongs to the player's
  // part of the list.
  EXPECT_EQ(rows[49], "50 Rival49 951");
  // The gap is shown although rank 51 follows rank 50 directly; it parts the two groups, not the
  // numbers.
  EXPECT_TRUE(world.View().gap->activeSelf()) << "a gap between the best and the player";
  EXPECT_EQ(rows[50], "51 Rival50 950");
  EXPECT_EQ(rows[55], "56 " + world.service->PlayerName() + " 900 *");

  // This week's board has the player alone: the reports were made this week.
  world.View().weekButton->onClick.Invoke();
  // The 56 rows of the first board may still be showing, so the wait is for exactly one row, not
  // for any.
  world.FramesUntil([&] { return world.View().shownRows() == 1; });
  EXPECT_EQ(world.Rows(), (Strings{"1 " + world.service->PlayerName() + " 900 *"}));
  EXPECT_FALSE(world.View().gap->activeSelf());
}

// Every report waits for a replay that never comes.
class HoldEveryReport final : public server::ScoreVerifier {
 public:
  // A pending verdict lets the server take the report without ranking it, so the score stays in
  // the state this test is about.
  server::Verdict Judge(const server::ScoreReport&) override {
    return {server::Verdict::Kind::Pending, {}};
  }
};

TEST(ServerSocialServiceTest, AScoreStillBeingCheckedShowsMarkedAfterThePlayersRow) {
  OnlineWorld world(std::make_shared<HoldEveryReport>());
  world.Rival("Ann", 300);
  ASSERT_TRUE(world.SignIn());
  world.manager->PostScoreToLeaders(200);
  world.Await("Posted");  // taken; its check comes later
  // A score being checked has no rank, so its rank text is empty and the expected string starts
  // with the space that follows it.
  const std::string pending = " " + world.View().lines.pending->text + " 200 *";
  world.View().lines.rank->text = "{rank} of {players}";
  world.manager->ShowLeaderboardUI();
  world.FramesUntil([&] { return world.View().shownRows() == 2; });
  EXPECT_EQ(world.Rows(), (Strings{"1 Ann 300", pending}));
  EXPECT_TRUE(world.View().gap->activeSelf()) << "the player has no row among the best";
  // The pending score does not count as a result yet, so the note is the one for a player without
  // a score.
  EXPECT_EQ(world.View().note->text, world.View().lines.noScore->text);

  // Once an earlier score is ranked, the one being checked follows the player's row.
  world.server.store().Submit(
      {world.service->playerId(), server::RandomHex(16), 150, "", world.server.now(), 0},
      server::ReportStatus::Accepted, {});
  // The server reuses its best rows for a while. Without moving its clock past that time, the
  // reopened screen could get the list from before the 150 was added.
  world.server.MoveClock(server::ApiLimits{}.topRowsLifeMs);  // past the best rows kept
  world.View().Close();
  world.manager->ShowLeaderboardUI();
  // Three rows: Ann, the player's ranked 150 and the 200 still being checked, in that order.
  world.FramesUntil([&] { return world.View().shownRows() == 3; });
  const std::string name = world.service->PlayerName();
  EXPECT_EQ(world.Rows(), (Strings{"1 Ann 300", "2 " + name + " 150 *", pending}));
  // The player's ranked row now stands among the best, so there are no separate groups to part.
  EXPECT_FALSE(world.View().gap->activeSelf());
  // Two players, although three rows are shown: the pending row belongs to a player already
  // counted.
  EXPECT_EQ(world.View().note->text, "2 of 2");
}

TEST(ServerSocialServiceTest, OfflineTheScreenShowsTheListKeptWithItsTime) {
  OnlineWorld world;
  world.Rival("Ann", 300);
  ASSERT_TRUE(world.SignIn());
  world.View().lines.offline->text = "kept {dd}.{mm} {hh}:{mi}";
  world.manager->ShowLeaderboardUI();
  world.FramesUntil([&] { return world.View().shownRows() == 1; });
  // Taken as soon as the rows are seen, as the test's own measure of when the list was kept.
  const int64_t shownAt = engine::WallClock::NowTicks();
  world.View().Close();

  world.Start();  // a later start, offline
  // Start built a new screen, so the template given to the old one is lost and has to be set
  // again.
  world.View().lines.offline->text = "kept {dd}.{mm} {hh}:{mi}";
  engine::Platform::http().SetOffline(true);
  world.manager->ShowLeaderboardUI();
  world.Frames(3);
  // The new scene has had no network, so this row can come only from the list saved in the
  // preferences.
  EXPECT_EQ(world.Rows(), (Strings{"1 Ann 300"}));
  const auto at = engine::WallClock::Civil(shownAt);
  char expected[32];
  // Day, month, hour and minute are padded to two digits, so 5 March at 7:04 would read "kept
  // 05.03 07:04".
  std::snprintf(expected, sizeof expected, "kept %02d.%02d %02d:%02d", at.day, at.month, at.hour,
                at.minute);
  EXPECT_EQ(world.View().note->text, expected);

  // Nothing was kept for this week's board.
  world.View().weekButton->onClick.Invoke();
  world.Frames(3);
  // Only the all-time board had been opened online. Its kept rows must not stand in for the weekly
  // ones.
  EXPECT_EQ(world.View().shownRows(), 0u);
  EXPECT_EQ(world.View().note->text, world.View().lines.unreachable->text);
  engine::Platform::http().SetOffline(false);
}

TEST(ServerSocialServiceTest, APlayerTheServerForgotSignsInAnew) {
  OnlineWorld world;
  ASSERT_TRUE(world.SignIn());
  const std::string first = world.service->playerId();
  // The store is started again from nothing: its players are gone.
  world.server.store().CreatePlayer(
      {"0123456789abcdef01234567", server::Sha256Hex("x"), "X", "en", 0});
  // Well formed but known to no player: the service takes it as good at the next start, and only
  // the server can refuse it.
  engine::Platform::prefs().SetString(ServerSocialService::kTokenKey, std::string(64, 'a'));
  world.Start();
  // Signed in here means that a player and a token are stored; the server has not been asked yet.
  ASSERT_TRUE(world.service->IsAuthenticated());
  world.manager->PostScoreToLeaders(40);
  world.Await("Post failed");
  // The refused post must drop the sign-in and the stored token together, or the next start would
  // come up signed in with the same useless token.
  EXPECT_FALSE(world.service->IsAuthenticated());
  EXPECT_FALSE(engine::Platform::prefs().HasKey(ServerSocialService::kTokenKey));
  ASSERT_TRUE(world.SignIn());
  EXPECT_NE(world.service->playerId(), first);
}

TEST(ServerSocialServiceTest, AnotherNameIsDrawnOnTheServerAndKept) {
  OnlineWorld world;
  ASSERT_TRUE(world.SignIn());
  // Starts with the name from the sign-in, so a single different draw brings the set to two.
  std::set<std::string> names{world.service->PlayerName()};
  for (int i = 0; i < 5; ++i) {
    std::optional<bool> answer;
    world.service->DrawAnotherName([&](bool ok) { answer = ok; });
    world.FramesUntil([&] { return answer.has_value(); });
    EXPECT_TRUE(answer.value_or(false));
    names.insert(world.service->PlayerName());
  }
  // Asks for one change in five draws, not for five different names, so a repeated name does not
  // fail the test.
  EXPECT_GT(names.size(), 1u);
  // The stored copy must follow the last draw, or the next start would show an old name.
  EXPECT_EQ(world.Stored(ServerSocialService::kPlayerKey)["name"], world.service->PlayerName());
  const std::string token = engine::Platform::prefs().GetString(ServerSocialService::kTokenKey);
  EXPECT_EQ(world.server.store().PlayerByTokenHash(server::Sha256Hex(token))->name,
            world.service->PlayerName());
}

// The settings' row: the name once signed in, and the button that draws another.
TEST(ServerSocialServiceTest, TheSettingsRowShowsTheNameAndDrawsAnother) {
  OnlineWorld world;
  engine::Ref<PlayerNameRow> row;
  {
    // The component and its references are set up inside one scope, so the row is complete before
    // its first frame.
    engine::Scene::BuildScope scope(*world.scene);
    auto holder = world.scene->CreateObject("NameHolder");
    auto card = world.scene->CreateObject("NameCard", holder);
    auto& component = holder->AddComponent<PlayerNameRow>();
    component.row = card;
    component.name = engine::CreateText(card, "Name", "", 30).ref<engine::UIText>();
    component.noName = engine::CreateText(card, "NoName", "no name yet", 30).ref<engine::UIText>();
    component.drawButton = engine::CreateButton(card, "Draw", "New", {}).ref<engine::Button>();
    row = component.ref<PlayerNameRow>();
  }
  world.Frames(2);
  EXPECT_TRUE(row->row->activeSelf());
  EXPECT_EQ(row->name->text, "no name yet");
  // Before the sign-in there is no player whose name could be replaced, so the button must not
  // react.
  EXPECT_FALSE(row->drawButton->interactable());
  ASSERT_TRUE(world.SignIn());
  // The row takes up the service's state in its own frame, so one frame is needed after the
  // sign-in.
  world.Frames(1);
  const std::string first = world.service->PlayerName();
  EXPECT_EQ(row->name->text, first);
  ASSERT_TRUE(row->drawButton->interactable());
  // Pressed a few times: one draw at a time, and the row follows the name.
  for (int i = 0; i < 6 && world.service->PlayerName() == first; ++i) {
    row->drawButton->onClick.Invoke();
    world.Frames(1);
    // Holds after the press and one frame, while the request is still under way.
    EXPECT_FALSE(row->drawButton->interactable()) << "a second draw while one is under way";
    // The button becoming usable again is the sign that the answer has come.
    world.FramesUntil([&] { return row->drawButton->interactable(); });
  }
  EXPECT_NE(world.service->PlayerName(), first);
  EXPECT_EQ(row->name->text, world.service->PlayerName());
}

TEST(ServerSocialServiceTest, WithoutTheServerTheSignInFailsAndNothingIsKept) {
  OnlineWorld world;
  // A local port where no server is expected, so the connection itself fails; the client is not
  // set offline here.
  world.Start("http://127.0.0.1:1");
  world.board->ShowLeaderboard();
  world.Await("Login failed");
  EXPECT_FALSE(world.service->IsAuthenticated());
  // The flag must stay down: once it is set, new records are posted to the server, as the flow
  // test shows.
  EXPECT_EQ(world.board->isFirst(), 0);
  EXPECT_FALSE(world.View().isOpen());
  EXPECT_FALSE(engine::Platform::prefs().HasKey(ServerSocialService::kTokenKey));
}

TEST(ServerSocialServiceTest, DamagedStoredValuesAreLeftOutWithALogLine) {
  struct Case {
    const char* player;
    const char* token;
  };
  // In the first three cases and the last the player value is at fault, in the other two the
  // token. Either one alone must make the service ignore the pair.
  const Case cases[] = {
      {"{not json", "abcd"},
      {R"({"id": 5, "name": "Ann"})", "abcd"},
      {R"({"id": "abcd", "name": ""})", "abcd"},
      {R"({"id": "abcd", "name": "Ann"})", "not hex"},
      {R"({"id": "abcd", "name": "Ann"})", ""},
      {R"(["abcd", "Ann"])", "abcd"},
  };
  OnlineWorld world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    auto& prefs = engine::Platform::prefs();
    prefs.SetString(ServerSocialService::kPlayerKey, c.player);
    prefs.SetString(ServerSocialService::kTokenKey, c.token);
    // Cut off in the middle of a list, so that the kept leaderboard is unreadable as well and has
    // to be reported separately.
    prefs.SetString(ServerSocialService::kBoardKey, "[1, 2");
    world.log.lines.clear();
    // The service reads the stored values when it is built, so they have to be written before this
    // restart.
    world.Start();
    EXPECT_FALSE(world.service->IsAuthenticated());
    EXPECT_TRUE(world.log.AnyContains("the stored player is damaged"));
    world.service->view->Open(LeaderboardView::Period::AllTime, true);
    world.manager->ShowLeaderboardUI();
    // Waits for the loading line to give way, whatever replaces it, since the damaged list must
    // not leave the screen loading for good.
    world.FramesUntil([&] { return world.View().note->text != world.View().lines.loading->text; });
    EXPECT_TRUE(world.log.AnyContains("the kept leaderboard is damaged"));
  }
}

}  // namespace
