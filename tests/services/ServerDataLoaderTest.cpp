/*
 * Runs the loader against a local HTTP server through a real curl client and checks what it
 * stores, what it logs and what its static getters then answer. Each run builds a scene with a
 * loader, polls HTTP and steps frames until IsReady, while preferences held in memory carry a
 * stored document from one run to the next. The tests cover accepted documents, answers that are
 * no document, failed fetches, the form of the request address and a second loader. IsReady,
 * OnLoaded and the platform's services are shared static state, so the fixture sets IsReady and
 * the services before a test and clears OnLoaded after it.
 */
#include "services/ServerDataLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/desktop/CurlHttpClient.h"
#include "engine/platform/Platform.h"
#include "services/ServicesTestSupport.h"

namespace {

using services_testing::ConfigServer;
using services_testing::LogLines;

class ServerDataLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test waits on a server that
    // never started.
    ASSERT_TRUE(server.running());
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Platform::SetHttp(std::make_unique<engine::CurlHttpClient>());
    UseSettings(server.Url("/config"));
    // The flag is static and may still be true from an earlier test. The second-loader test checks
    // it before its first frame and would otherwise not run a frame at all.
    ServerDataLoader::IsReady = false;
  }
  void TearDown() override {
    // A test may leave a lambda here that captures its locals by reference, and those are gone
    // once its body returns.
    ServerDataLoader::OnLoaded = nullptr;
    // TearDown runs before the fixture's members are destroyed, so the curl client is replaced
    // while the server still exists.
    engine::Platform::SetHttp(std::make_unique<engine::HttpClient>());
    engine::Platform::SetSettings(engine::Settings::LoadResource());
  }

  // Starts from fresh settings, so each call drops the overrides of the one before. An empty
  // argument leaves its setting out instead of overriding it with an empty string.
  static void UseSettings(const std::string& configUrl, const std::string& server = {}) {
    engine::Settings settings;
    if (!configUrl.empty()) settings.Override("config_url", configUrl);
    if (!server.empty()) settings.Override("server_url", server);
    engine::Platform::SetSettings(settings);
  }

  // One start of the game: a scene with a loader, run frame by frame until
  // its fetch has ended. The loader is made the way the scene makes it.
  void RunOnce(double timeoutSeconds = 10) {
    // The scene is local, so each call gets a new loader that knows the earlier run only through
    // the preferences and the static members.
    engine::Scene scene;
    {
      engine::Scene::BuildScope scope(scene);
      auto& loader = scene.CreateObject("ServerDataLoader")->AddComponent<ServerDataLoader>();
      // Must be set before the first frame, because that frame starts the fetch.
      loader.requestTimeoutSeconds = timeoutSeconds;
    }
    // The loader's first frame starts the fetch and clears IsReady.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The body has to run before the check: after an earlier run IsReady is still true, and a
    // plain while loop would end without a single frame.
    do {
      engine::Platform::http().Poll();
      scene.Frame(0.01);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (!ServerDataLoader::IsReady && std::chrono::steady_clock::now() < deadline);
    // In a helper this assertion ends RunOnce alone; the calling test goes on with its own checks.
    ASSERT_TRUE(ServerDataLoader::IsReady) << "the fetch never ended";
  }

  // Returns nullopt when the key is missing, so a test can tell nothing stored from an empty
  // string stored.
  static std::optional<std::string> Stored() {
    auto& prefs = engine::Platform::prefs();
    if (!prefs.HasKey(ServerDataLoader::kConfigKey)) return std::nullopt;
    return prefs.GetString(ServerDataLoader::kConfigKey);
  }

  static void ExpectDefaults() {
    EXPECT_TRUE(ServerDataLoader::LobbyAdBanner());
    EXPECT_TRUE(ServerDataLoader::GameAdBanner());
    EXPECT_FLOAT_EQ(ServerDataLoader::InterDelay(), 45.0f);
  }

  ConfigServer server;
  LogLines log;
};

TEST_F(ServerDataLoaderTest, WithoutNetworkTheErrorIsLoggedNothingIsStoredAndTheDefaultsHold) {
  engine::Platform::http().SetOffline(true);
  int calls = 0;
  // Starts true so that the check below can pass only if the callback ran and saw the flag down.
  bool readyDuringCall = true;
  ServerDataLoader::OnLoaded = [&] {
    ++calls;
    readyDuringCall = ServerDataLoader::IsReady;
  };
  RunOnce();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(readyDuringCall) << "OnLoaded comes before IsReady";
  EXPECT_FALSE(Stored());
  EXPECT_TRUE(log.Has("no internet connection"));
  ExpectDefaults();
}

// One answer of the server and what the three getters must give after it is fetched.
struct DocumentCase {
  const char* body;
  bool lobby;
  bool game;
  float delay;
};

TEST_F(ServerDataLoaderTest, AFetchedDocumentIsStoredAsItCameAndReadByTheRules) {
  const DocumentCase cases[] = {
      {R"({"ad":{"show_lobby_banner":0,"show_game_banner":1,"inter_delay":90}})", false, true, 90},
      {R"({"ad":{"show_game_banner":true}})", true, false, 45},
      {R"({"ad":{"inter_delay":30.5}})", true, true, 30.5f},
      // Only the integer 1 is on; a delay that is no number keeps the default.
      {R"({"ad":{"show_lobby_banner":2,"show_game_banner":"1","inter_delay":"90"}})", false, false,
       45},
      {R"({"ad":{"show_lobby_banner":1.0,"show_game_banner":1,"inter_delay":null}})", false, true,
       45},
      {R"({"ad":{"inter_delay":0},"other":{"show_lobby_banner":0}})", true, true, 0},
      // A negative delay keeps the default, one beyond a day reads as a day.
      {R"({"ad":{"inter_delay":-1}})", true, true, 45},
      {R"({"ad":{"inter_delay":-1e30}})", true, true, 45},
      {R"({"ad":{"inter_delay":1e300}})", true, true, ServerDataLoader::kLongestInterDelay},
      // Whatever cannot be read counts as absent.
      {R"({"other":1})", true, true, 45},
      {R"({"ad":[1,2,3]})", true, true, 45},
      {" {\"ad\":{\"show_lobby_banner\":0}}\r\n", false, true, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // Without this the document of the case before would stay stored and could hide a fetch that
    // stored nothing.
    engine::Platform::prefs().DeleteAll();
    server.Answer(c.body);
    RunOnce();
    // Compared byte for byte: the last case must keep its leading space and its closing line
    // break.
    EXPECT_EQ(Stored(), std::optional<std::string>(c.body));
    EXPECT_TRUE(log.AnyContains(engine::Log::Excerpt(c.body, 300))) << "the body is logged";
    EXPECT_EQ(ServerDataLoader::LobbyAdBanner(), c.lobby);
    EXPECT_EQ(ServerDataLoader::GameAdBanner(), c.game);
    EXPECT_FLOAT_EQ(ServerDataLoader::InterDelay(), c.delay);
  }
}

// A successful answer that is no configuration document would read as
// none: it is not stored, the stored document stays, and the log shows a
// short, harmless excerpt of it.
TEST_F(ServerDataLoaderTest, AnAnswerThatIsNoDocumentLeavesTheStoredOne) {
  using namespace std::string_literals;
  // Both values differ from the defaults, banner off instead of on and 12 instead of 45, so the
  // getters show whether this document is still the one being read.
  const std::string earlier = R"({"ad":{"show_lobby_banner":0,"inter_delay":12}})";
  // The body is a std::string because one case has a zero byte in the middle, where a C string
  // would end.
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  // Each answer has a success status, so it is the content alone that must be turned down. The
  // last but one begins with a complete document and is refused for the bytes after it.
  const Case cases[] = {
      {"malformed", R"({"ad":{"show_lobby_banner":1)", 200},
      {"a list", R"([1,2,{"ad":0}])", 200},
      {"empty", "", 204},
      {"a page", "<html><body>Service moved</body></html>", 200},
      {"not UTF-8", "{\"ad\":{\"inter_delay\":\"\xff\xfe\"}}", 200},
      {"nested deep", std::string(65000, '['), 200},
      {"a document and more", R"({"ad":{"show_lobby_banner":1}})"s + "\0\xff\xfe junk"s, 200},
      {"escapes for a terminal", "\x1b[2J\x1b[31mred\x1b[0m\r\n\a", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Platform::prefs().SetString(ServerDataLoader::kConfigKey, earlier);
    server.Answer(c.body, c.status);
    // Every case expects the same message, so a line left from the case before would satisfy the
    // check.
    log.lines.clear();
    RunOnce();
    EXPECT_EQ(Stored(), earlier);
    EXPECT_FALSE(ServerDataLoader::LobbyAdBanner());
    EXPECT_FLOAT_EQ(ServerDataLoader::InterDelay(), 12.0f);
    EXPECT_TRUE(log.AnyContains("the answer is no configuration"));
    for (const std::string& line : log.lines) {
      // The nested case sends 65000 characters, so a line that held the whole body would break
      // this limit.
      EXPECT_LT(line.size(), 512u);
      // Space to tilde is printable ASCII. Escape, bell and line breaks lie below it; bytes such
      // as 0xff fail whether char is signed or not, being either negative or above the tilde.
      EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) {
        return ch >= ' ' && ch <= '~';
      })) << line;
    }
  }
}

// One way for a fetch to fail, with the text that some log line must contain.
struct FailureCase {
  const char* name;
  const char* path;
  int status;
  double timeoutSeconds;
  const char* logged;
};

TEST_F(ServerDataLoaderTest, AFailedFetchIsLoggedAndKeepsTheStoredDocument) {
  const std::string earlier = R"({"ad":{"show_lobby_banner":0,"inter_delay":12}})";
  const FailureCase cases[] = {
      {"error status", "/config", 503, 10, "503"},
      {"slow server", "/slow", 200, 0.3, "timed out"},
      {"oversized body", "/big", 200, 10, "response larger than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Platform::prefs().SetString(ServerDataLoader::kConfigKey, earlier);
    // This would switch the lobby banner on, so the getter reading off below shows that the stored
    // document won.
    server.Answer(R"({"ad":{"show_lobby_banner":1}})", c.status);
    UseSettings(server.Url(c.path));
    log.lines.clear();
    RunOnce(c.timeoutSeconds);
    EXPECT_EQ(Stored(), earlier);
    EXPECT_TRUE(log.AnyContains(c.logged));
    EXPECT_FALSE(ServerDataLoader::LobbyAdBanner());
    EXPECT_FLOAT_EQ(ServerDataLoader::InterDelay(), 12.0f);
  }
}

TEST_F(ServerDataLoaderTest, ASecondRunWithoutNetworkKeepsTheFirstRunsDocument) {
  const std::string document =
      R"({"ad":{"show_lobby_banner":0,"show_game_banner":1,"inter_delay":90}})";
  server.Answer(document);
  RunOnce();
  ASSERT_EQ(Stored(), document);

  // RunOnce builds a new loader, so the values checked after this can come only from what the
  // first run stored.
  engine::Platform::http().SetOffline(true);
  RunOnce();
  EXPECT_EQ(Stored(), document);
  EXPECT_FALSE(ServerDataLoader::LobbyAdBanner());
  EXPECT_TRUE(ServerDataLoader::GameAdBanner());
  EXPECT_FLOAT_EQ(ServerDataLoader::InterDelay(), 90.0f);
}

TEST_F(ServerDataLoaderTest, TheAddressIsTheSettingOrTheServersPathWithAFreshQuery) {
  RunOnce();
  // With no config address the loader builds one from the server address. The two forms, without
  // and with a closing slash, must lead to the same path.
  UseSettings({}, server.Url(""));
  RunOnce();
  UseSettings({}, server.Url("/"));
  RunOnce();
  const auto queries = server.queries();
  ASSERT_EQ(queries.size(), 3u);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(queries[0].rfind("/config?r=", 0), 0u) << queries[0];
  for (size_t i = 1; i < queries.size(); ++i) {
    EXPECT_EQ(queries[i].rfind("/varodure_durede_virizo?r=", 0), 0u) << queries[i];
  }
  for (const auto& q : queries) {
    // Skips the three characters of "?r=" and reads the number after them. The bounds below allow
    // 22222 to 99998, which is five digits in each case.
    const int r = std::stoi(q.substr(q.find("?r=") + 3));
    EXPECT_GE(r, 22222);
    EXPECT_LT(r, 99999);
  }
}

// The query goes before a fragment, or the client never sends it.
TEST_F(ServerDataLoaderTest, AnAddressWithAQueryOrAFragmentKeepsOurQuery) {
  // The last address has a question mark inside its fragment, which must not be taken for the
  // start of a query.
  const char* addresses[] = {"/config?v=2", "/config#top", "/config?v=2#top?x"};
  for (const char* address : addresses) {
    UseSettings(server.Url(address));
    RunOnce();
  }
  const auto queries = server.queries();
  ASSERT_EQ(queries.size(), std::size(addresses));
  for (size_t i = 0; i < queries.size(); ++i) {
    // The server's record is "path?r=N", N empty when no r arrived.
    EXPECT_EQ(queries[i].size(), std::string("/config?r=12345").size())
        << addresses[i] << ": " << queries[i];
  }
}

TEST_F(ServerDataLoaderTest, ASecondLoaderRemovesItselfAndOnlyTheFirstFetches) {
  engine::Scene scene;
  // Refs rather than pointers, since the second object is destroyed during the test and its Ref
  // must then read as empty.
  engine::Ref<ServerDataLoader> first;
  engine::Ref<engine::Object> secondObject;
  {
    engine::Scene::BuildScope scope(scene);
    first = scene.CreateObject("Loader")->AddComponent<ServerDataLoader>().ref<ServerDataLoader>();
  }
  {
    engine::Scene::BuildScope scope(scene);
    secondObject = scene.CreateObject("Loader (2)");
    secondObject->AddComponent<ServerDataLoader>();
  }
  // Checked before any frame has run: the second loader must not take over the instance even for a
  // moment.
  EXPECT_EQ(ServerDataLoader::instance, first);
  EXPECT_TRUE(first->object().survivesSceneLoad);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ServerDataLoader::IsReady && std::chrono::steady_clock::now() < deadline) {
    engine::Platform::http().Poll();
    scene.Frame(0.01);
  }
  EXPECT_FALSE(secondObject) << "the second loader's object is gone";
  EXPECT_EQ(ServerDataLoader::instance, first);
  // Both loaders would have asked the same server, so a single query shows that the second never
  // fetched.
  EXPECT_EQ(server.queries().size(), 1u);
}

}  // namespace
