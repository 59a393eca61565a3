// What the server serves besides the API: the game's page with its caching
// headers, gzipped where it pays and marked as served here; the remote
// configuration from the operator's file; and both over HTTPS.
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerTestSupport.h"

namespace server_testing {
namespace {

using nlohmann::json;

// The temporary stream closes at the end of the statement, so the text is on disk when Write
// returns. An existing file is replaced, which the tests use to edit files under a running server.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Lays out a small site, a configuration beside it and an empty SQLite store for each test. Tests
// pass Setup() to a server, and can change their copy first, as the HTTPS test does.
class SiteTest : public ::testing::Test {
 protected:
  SiteTest() {
    std::filesystem::create_directories(site());
    Write(site() / "index.html", "<!doctype html><title>Spinbolt</title>");
    Write(site() / "service-worker.js", "self.addEventListener('fetch', () => {});");
    Write(site() / "build.json", R"({"sizes": {"spinbolt.wasm": 40000}})");
    // One repeated byte shrinks to a tiny fraction under gzip, which gives the size check in the
    // caching test a wide margin.
    Write(site() / "spinbolt.wasm", std::string(40000, 'w'));
    Write(site() / "icon-192.png", "\x89PNG not really");
    // Lies next to the site folder, one ".." away, so a path that escaped the folder would bring
    // back the word "outside".
    Write(dir.path() / "secret.txt", "outside the site");
    Write(config(), R"({"ad": {"show_lobby_banner": 0, "inter_delay": 30}})");
  }
  std::filesystem::path site() const { return dir.path() / "site"; }
  std::filesystem::path config() const { return dir.path() / "config.json"; }
  server::ServerSetup Setup() const {
    server::ServerSetup setup;
    setup.replays.workers = 0;  // no runs to replay here
    setup.store = scratch.address();
    setup.site = site();
    setup.config = config();
    return setup;
  }

  TempDir dir;
  ScratchStore scratch{StoreKind::Sqlite};
};

TEST_F(SiteTest, ThePageIsRevalidatedByItsTagAndGzippedWhereItPays) {
  LiveServer server(Setup());
  auto client = server.Client();
  const auto shell = client.Get("/");
  ASSERT_TRUE(shell);
  EXPECT_EQ(shell->status, 200);
  EXPECT_EQ(shell->body, "<!doctype html><title>Spinbolt</title>");
  EXPECT_EQ(shell->get_header_value("Content-Type"), "text/html; charset=utf-8");
  // Each file is asked for twice: once to learn its tag, then with that tag in If-None-Match,
  // which must bring 304 and no body.
  for (const char* path :
       {"/", "/service-worker.js", "/build.json", "/spinbolt.wasm", "/icon-192.png"}) {
    SCOPED_TRACE(path);
    const auto file = client.Get(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->get_header_value("Cache-Control"), "no-cache");
    const std::string tag = file->get_header_value("ETag");
    ASSERT_FALSE(tag.empty());
    const auto again = client.Get(path, {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
  }
  // Otherwise the client would unpack the body itself, and the size below would be that of the
  // 40,000 original bytes.
  client.set_decompress(false);
  const auto packed = client.Get("/spinbolt.wasm", {{"Accept-Encoding", "gzip"}});
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
  EXPECT_EQ(packed->get_header_value("Content-Type"), "application/wasm");
  EXPECT_LT(packed->body.size(), 1000u);
  const auto plain = client.Get("/spinbolt.wasm");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->has_header("Content-Encoding"));
  EXPECT_EQ(plain->body, std::string(40000, 'w'));
}

TEST_F(SiteTest, BuildJsonSaysThisServerServesThePage) {
  LiveServer server(Setup());
  const auto build = server.Client().Get("/build.json");
  ASSERT_TRUE(build);
  // The file on disk holds just the sizes; "server": true is added in serving. Comparing parsed
  // documents leaves key order and spacing out of it.
  EXPECT_EQ(json::parse(build->body),
            (json{{"sizes", {{"spinbolt.wasm", 40000}}}, {"server", true}}));
}

TEST_F(SiteTest, AFileChangedOnDiskIsServedAnewWithANewTag) {
  LiveServer server(Setup());
  auto client = server.Client();
  const auto before = client.Get("/service-worker.js");
  // Keeps the two writes from sharing a modification time on file systems with coarse timestamps.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Write(site() / "service-worker.js", "// the next build");
  // Sends the old file's tag: a server still holding on to it would answer 304 here instead of the
  // new text.
  const auto after =
      client.Get("/service-worker.js", {{"If-None-Match", before->get_header_value("ETag")}});
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 200);
  EXPECT_EQ(after->body, "// the next build");
  EXPECT_NE(after->get_header_value("ETag"), before->get_header_value("ETag"));
}

TEST_F(SiteTest, NothingOutsideTheSiteFolderCanBeAskedFor) {
  LiveServer server(Setup());
  auto client = server.Client();
  // The first three climb out of the folder, plainly and with the dots (%2e) or the slash (%2f)
  // encoded. The others try a dot file, the folder's own name, a missing file and a zero byte
  // (%00) in the middle of a name.
  for (const char* path : {"/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/.hidden",
                           "/site/index.html", "/missing.js", "/index.html%00.png"}) {
    SCOPED_TRACE(path);
    const auto answer = client.Get(path);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
    // The status alone wouldn't show a leak in the error's body, so the text is searched as well.
    EXPECT_EQ(answer->body.find("outside"), std::string::npos);
  }
}

TEST_F(SiteTest, TheConfigurationIsTheOperatorsFileAsItStandsNow) {
  LiveServer server(Setup());
  auto client = server.Client();
  // Asks afresh on each call, so every check below sees the file as the running server reads it at
  // that moment.
  const auto read = [&](const char* query = "?r=54321") {
    return client.Get((std::string("/varodure_durede_virizo") + query).c_str());
  };
  const auto first = read();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(first->get_header_value("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(json::parse(first->body),
            json::parse(R"({"ad": {"show_lobby_banner": 0, "inter_delay": 30}})"));
  EXPECT_EQ(read("")->status, 200);
  // No query at all is accepted, but a query must be right: an empty value, a letter among the
  // digits, another parameter's name and ten digits are each refused.
  for (const char* query : {"?r=", "?r=12a", "?x=1", "?r=1234567890"}) {
    EXPECT_EQ(read(query)->status, 400) << query;
  }

  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Write(config(), R"({"ad": {"show_game_banner": 0}})");
  EXPECT_EQ(json::parse(read()->body), json::parse(R"({"ad": {"show_game_banner": 0}})"));
  // An edit that breaks the file leaves the last good document in force.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Cut off in the middle of the object, so it cannot parse; the expected answer is that of the
  // previous write.
  Write(config(), R"({"ad": {"show_game_banner": )");
  EXPECT_EQ(json::parse(read()->body), json::parse(R"({"ad": {"show_game_banner": 0}})"));
}

TEST_F(SiteTest, WithoutASiteOrAConfigurationThereIsNothingToServe) {
  // Built by hand instead of with Setup(), so that site and config keep their defaults.
  server::ServerSetup setup;
  setup.store = scratch.address();
  LiveServer server(setup);
  auto client = server.Client();
  // The configuration's query is a well-formed one, so the 404 comes from the absent file and not
  // from the check of the query.
  for (const char* path : {"/", "/index.html", "/varodure_durede_virizo?r=30000"}) {
    const auto answer = client.Get(path);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404) << path;
    EXPECT_EQ(json::parse(answer->body)["error"], "not_found");
  }
}

TEST_F(SiteTest, TheSameIsServedOverHttpsWithACertificateAndItsKey) {
  const auto cert = dir.path() / "cert.pem", key = dir.path() / "key.pem";
  ASSERT_EQ(Shell("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                  "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                  key.string() + " -out " + cert.string() + " 2>/dev/null"),
            0);
  server::ServerSetup setup = Setup();
  setup.tlsCert = cert;
  setup.tlsKey = key;
  server::SpinboltServer spinbolt(setup);
  ASSERT_TRUE(spinbolt.tls());
  // Binding comes before the thread starts, so the port the system chose is known to both clients.
  const int port = spinbolt.Bind("127.0.0.1", 0);
  std::thread serving([&] { spinbolt.Run(); });
  httplib::SSLClient client("127.0.0.1", port);
  // The certificate is self-signed, so it serves as its own authority and verification can stay
  // on.
  client.set_ca_cert_path(cert.c_str());
  client.enable_server_certificate_verification(true);
  // The loop may take a moment to start.
  auto health = client.Get("/v1/health");
  // Sleeps at most 500 times 5 ms, or 2.5 seconds, besides the time the requests take.
  for (int i = 0; i < 500 && !health; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    health = client.Get("/v1/health");
  }
  ASSERT_TRUE(health) << httplib::to_string(health.error());
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(client.Get("/")->body, "<!doctype html><title>Spinbolt</title>");
  // Plain HTTP to the same port gets no page.
  httplib::Client plain("127.0.0.1", port);
  // Short limits, as a server waiting for a TLS handshake may leave a plain request unanswered.
  plain.set_connection_timeout(2);
  plain.set_read_timeout(2);
  const auto refused = plain.Get("/");
  // No answer and an error status both pass; only a served page fails.
  EXPECT_TRUE(!refused || refused->status != 200);
  // Run() has to return before the join can finish, and the thread uses spinbolt by reference, so
  // both steps come before it goes out of scope.
  spinbolt.Stop();
  serving.join();

  server::ServerSetup broken = Setup();
  broken.tlsCert = config();  // not a certificate
  broken.tlsKey = key;
  // The constructor itself must throw: neither Bind nor Run is reached with a bad certificate. The
  // key is the valid one from above, so the certificate is the only thing wrong.
  EXPECT_THROW(server::SpinboltServer{broken}, std::runtime_error);
}

}  // namespace
}  // namespace server_testing
