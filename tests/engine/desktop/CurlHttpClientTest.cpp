/*
 * Runs the HTTP client against a real local server and checks how each request ends: with a body,
 * or with an error text and a status. The server answers on its own thread, while the client makes
 * progress when the test calls Poll, as a frame loop would. A request handle is therefore started,
 * polled until done, and then read. The slow route is held back by a flag under a mutex, which
 * TearDown sets so that the server thread can be joined.
 */
#include "engine/desktop/CurlHttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A server on a free port of 127.0.0.1 for the length of one test.
class HttpTest : public ::testing::Test {
 protected:
  // The routes are set before the server thread starts, so no request can meet a half-built
  // server. Binding comes before the thread too, which makes the port known to the test at once.
  void SetUp() override {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello, bolt", "text/plain");
    });
    server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("broken", "text/plain");
    });
    server.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
      // The body's length comes from the query, so a test can place it exactly at a cap or one
      // byte past it.
      res.set_content(std::string(std::stoul(req.get_param_value("bytes")), 'x'), "text/plain");
    });
    // No Content-Length: the cap has to be enforced while the body arrives.
    server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain",
                                       [](std::size_t offset, httplib::DataSink& sink) {
                                         // The body ends after 25 chunks of 8 KB, 204800 bytes in
                                         // all.
                                         if (offset >= 200 * 1024) {
                                           sink.done();
                                         } else {
                                           const std::string chunk(8 * 1024, 'c');
                                           sink.write(chunk.data(), chunk.size());
                                         }
                                         return true;
                                       });
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Waiting gives up the mutex, so TearDown can take it to set the flag. The 5 s limit ends
      // the wait even if nobody does.
      std::unique_lock lock(slowMutex);
      slowReleased.wait_for(lock, 5s, [this] { return released; });
      res.set_content("late", "text/plain");
    });
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Any status given in the query turns the answer into a 409; its value is not read.
      res.status = req.get_param_value("status").empty() ? 200 : 409;
      // Sending the content type back with the body lets one comparison check both.
      res.set_content(req.get_header_value("Content-Type") + " " + req.body, "text/plain");
    });
    server.Get("/to-hello",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    // One request a connection, so that stopping never waits for an idle keep-alive.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    serverThread = std::thread([this] { server.listen_after_bind(); });
    // stop() is lost on a server whose loop has not started yet.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    // The wait above also ends at its deadline, so the state is checked once more.
    ASSERT_TRUE(server.is_running());
  }

  void TearDown() override {
    {
      // The flag is set under the mutex so that a handler between its check and its wait cannot
      // miss the wake-up.
      std::lock_guard lock(slowMutex);
      released = true;
    }
    slowReleased.notify_all();
    // The slow handler is released before this, or the join could wait for the rest of its 5 s.
    server.stop();
    if (serverThread.joinable()) serverThread.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }

  // Polls like the frame loop does, with a deadline far beyond any time-out used here.
  void PollUntilDone(const HttpRequest& request) {
    // The deadline keeps a request that never finishes from hanging the run. The assertion at the
    // end leaves this helper only, not the test that called it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!request.done() && std::chrono::steady_clock::now() < deadline) {
      client.Poll();
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(request.done()) << request.url();
  }

  // Members are destroyed in reverse order: the client goes first, while the log recorder is still
  // there to take what it says.
  testing::LogRecorder log;
  httplib::Server server;
  std::thread serverThread;
  int port = 0;
  std::mutex slowMutex;
  std::condition_variable slowReleased;
  bool released = false;
  CurlHttpClient client;
};

TEST_F(HttpTest, SuccessfulGetGivesStatusAndBody) {
  auto request = client.Get(Url("/hello"));
  // Starting a request does not finish it; that takes a Poll.
  EXPECT_FALSE(request->done());
  PollUntilDone(*request);
  EXPECT_TRUE(request->ok()) << request->error();
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->body(), "hello, bolt");
  EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpTest, PostSendsItsJsonAndReadsTheAnswerLikeAGet) {
  auto posted = client.Post(Url("/echo"), R"({"score":150})");
  auto refused = client.Post(Url("/echo?status=409"), "{}");
  HttpOptions small;
  small.maxBodyBytes = 8;
  auto capped = client.Post(Url("/echo"), R"({"score":150})", small);
  // All three requests are under way together, and each Poll serves the whole client, so waiting
  // for one moves the others on.
  for (const auto* request : {&posted, &refused, &capped}) PollUntilDone(**request);
  EXPECT_TRUE(posted->ok()) << posted->error();
  EXPECT_EQ(posted->body(), R"(application/json {"score":150})");
  EXPECT_FALSE(refused->ok());
  EXPECT_EQ(refused->status(), 409);
  // The echoed answer is 30 bytes: 16 of content type, a space and 13 of JSON. The cap of 8
  // applies to a POST as it does to a GET.
  EXPECT_EQ(capped->error(), "response larger than 8 bytes");
  // A GET to a path that takes only POST is answered as the server sees fit.
  auto asGet = client.Get(Url("/echo"));
  PollUntilDone(*asGet);
  EXPECT_FALSE(asGet->ok());
  EXPECT_TRUE(log.Contains(LogKind::Warning, "HTTP POST " + Url("/echo?status=409") + " failed"));
}

TEST_F(HttpTest, FollowsRedirectsToWebAddressesOnly) {
  auto redirected = client.Get(Url("/to-hello"));
  auto toFile = client.Get(Url("/to-file"));
  PollUntilDone(*redirected);
  PollUntilDone(*toFile);
  EXPECT_TRUE(redirected->ok()) << redirected->error();
  EXPECT_EQ(redirected->body(), "hello, bolt");
  EXPECT_FALSE(toFile->ok());
  // The refusal's wording is left open; it is enough that there is one.
  EXPECT_FALSE(toFile->error().empty());
}

TEST_F(HttpTest, ErrorStatusIsAFailureNamingTheStatus) {
  struct Case {
    std::string path;
    int status;
    std::string errorPart;
  };
  for (const Case& c :
       {Case{"/missing", 404, "404 Not Found"}, Case{"/fail", 500, "500 Internal Server Error"}}) {
    auto request = client.Get(Url(c.path));
    PollUntilDone(*request);
    EXPECT_FALSE(request->ok()) << c.path;
    EXPECT_EQ(request->status(), c.status);
    EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
  }
}

TEST_F(HttpTest, BodyCapIsEnforced) {
  struct Case {
    std::string path;
    std::size_t cap;
    bool ok;
  };
  // A body of exactly the cap is accepted and one byte more is not. The chunked body of 204800
  // bytes is over 65536 and under 307200.
  const Case cases[] = {
      {"/sized?bytes=1000", 1000, true},
      {"/sized?bytes=1001", 1000, false},
      {"/sized?bytes=100000", 64 * 1024, false},
      {"/chunked", 64 * 1024, false},
      {"/chunked", 300 * 1024, true},
  };
  for (const Case& c : cases) {
    HttpOptions options;
    options.maxBodyBytes = c.cap;
    auto request = client.Get(Url(c.path), options);
    PollUntilDone(*request);
    EXPECT_EQ(request->ok(), c.ok) << c.path << " cap " << c.cap << ": " << request->error();
    if (!c.ok) {
      EXPECT_EQ(request->error(), "response larger than " + std::to_string(c.cap) + " bytes");
      // What arrived before the cap was passed is not handed out.
      EXPECT_TRUE(request->body().empty());
    }
  }
}

TEST_F(HttpTest, SlowServerTimesOut) {
  HttpOptions options;
  // Well below the 5 s the slow route can take, so the client's limit is the one that ends the
  // request. No answer has come by then, hence the status of 0.
  options.timeoutSeconds = 0.3;
  auto request = client.Get(Url("/slow"), options);
  PollUntilDone(*request);
  EXPECT_FALSE(request->ok());
  EXPECT_EQ(request->error(), "timed out after 0.3 s");
  EXPECT_EQ(request->status(), 0);
}

TEST_F(HttpTest, RefusedConnectionIsAnError) {
  // A port that was just free: bound, read back, closed, never listened on.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  // The port stays zero, which asks the system to pick a free one. getsockname then tells which it
  // was, in network byte order.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ::close(sock);

  auto request = client.Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
  PollUntilDone(*request);
  EXPECT_FALSE(request->ok());
  EXPECT_EQ(request->status(), 0);
  EXPECT_NE(request->error().find("connect"), std::string::npos) << request->error();
  EXPECT_TRUE(log.Contains(LogKind::Warning, request->error()));
}

TEST_F(HttpTest, OfflineFailsNewAndRunningRequestsAtOnce) {
  auto running = client.Get(Url("/slow"));
  // One Poll lets the transfer get going, so that going offline meets a running request and not
  // just a queued one.
  client.Poll();
  client.SetOffline(true);
  EXPECT_TRUE(running->done());
  EXPECT_EQ(running->error(), "no internet connection");

  auto refused = client.Get(Url("/hello"));
  // No Poll is needed: a request made while offline is finished when it is handed back.
  EXPECT_TRUE(refused->done());
  EXPECT_FALSE(refused->ok());
  EXPECT_EQ(refused->error(), "no internet connection");
  EXPECT_EQ(client.pendingCount(), 0u);

  // Being offline is not final; the same client fetches again afterwards.
  client.SetOffline(false);
  auto again = client.Get(Url("/hello"));
  PollUntilDone(*again);
  EXPECT_TRUE(again->ok()) << again->error();
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
  // "httpx" begins like a web scheme without being one, so comparing the first four letters would
  // not do. Each of these is refused at once, before any Poll.
  for (const std::string url : {"ftp://127.0.0.1/file", "file:///etc/hostname", "127.0.0.1/hello",
                                "httpx://127.0.0.1/", ""}) {
    auto request = client.Get(url);
    EXPECT_TRUE(request->done()) << url;
    EXPECT_FALSE(request->ok()) << url;
    EXPECT_NE(request->error().find("http"), std::string::npos) << url;
  }
  EXPECT_EQ(client.pendingCount(), 0u);
  // The scheme is matched without regard to case.
  EXPECT_TRUE(IsWebAddress("HTTPS://Example.test/"));
}

TEST_F(HttpTest, TransferNobodyHoldsIsDropped) {
  // The returned handle is gone at the end of this statement. The transfer still counts as pending
  // until the next Poll finds that nobody holds it.
  client.Get(Url("/slow"));
  EXPECT_EQ(client.pendingCount(), 1u);
  client.Poll();
  EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpTest, DestroyedClientFinishesItsRequests) {
  auto owned = std::make_unique<CurlHttpClient>();
  auto request = owned->Get(Url("/slow"));
  owned->Poll();
  // The handle outlives its client, so the client has to finish the request as failed; otherwise
  // its holder would wait for ever.
  owned.reset();
  EXPECT_TRUE(request->done());
  EXPECT_FALSE(request->ok());
}

}  // namespace
}  // namespace engine
