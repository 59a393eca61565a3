/*
 * Builds the store, the verifier, the workers, the API and the page, and puts all routes on one
 * HTTP or HTTPS server. The constructor does the wiring but opens no port: Bind comes next, then
 * Run, which blocks until Stop is called from another thread. The destructor stops the server and
 * destroys the workers first, while the store and the settlements they were given still exist.
 */
#include "server/SpinboltServer.h"

#include <chrono>

#include "server/Answers.h"
#include "server/ReplayJudge.h"
#include "server/SiteRoutes.h"

namespace server {

int64_t SystemClock() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Without workers in this process the wait is 0, so Await returns at once. With 64 request threads
// at most 16 may wait for a verdict; below 4 threads the limit is still 1.
SpinboltServer::SpinboltServer(const ServerSetup& setup, Api::Clock clock)
    : store_(OpenStore(setup.store, clock())),
      verifier_(setup.verifier ? setup.verifier : std::make_shared<ReplayJudge>()),
      settlements_(
          setup.replays.workers > 0 ? setup.replays.answerWithin : std::chrono::milliseconds(0),
          // The most request threads a burst of reports may hold.
          std::max<size_t>(1, setup.threads / 4)),
      config_(setup.config) {
  if (setup.replays.workers > 0) {
    workers_ = std::make_unique<ReplayWorkers>(*store_, settlements_, setup.replays, clock);
  }
  api_ = std::make_unique<Api>(*store_, *verifier_, settlements_, NameBook::BuiltIn(), setup.limits,
                               std::move(clock), setup.trustedProxy);
  if (!setup.site.empty()) site_ = std::make_unique<SiteFiles>(setup.site);
  if (!setup.tlsCert.empty()) {
    auto https = std::make_unique<httplib::SSLServer>(setup.tlsCert.c_str(), setup.tlsKey.c_str());
    if (!https->is_valid()) {
      throw std::runtime_error("cannot serve HTTPS with " + setup.tlsCert.string() + " and " +
                               setup.tlsKey.string() + " (a PEM certificate and its key)");
    }
    http_ = std::move(https);
    tls_ = true;
  } else {
    http_ = std::make_unique<httplib::Server>();
  }
  const size_t threads = setup.threads;
  // The count is captured by value because the library calls this only when it starts listening,
  // when `setup` may be gone.
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  http_->set_read_timeout(5, 0);
  http_->set_write_timeout(5, 0);
  http_->set_keep_alive_timeout(5);
  http_->set_keep_alive_max_count(1000);
  // Small answers go out at once, not after the client's delayed ack.
  http_->set_tcp_nodelay(true);
  // The library refuses a body only beyond this size, so one that is a single byte over
  // maxBodyBytes still reaches the route.
  http_->set_payload_max_length(setup.limits.maxBodyBytes + 1);
  // Whatever the library answers by itself (no such route, a body too
  // large, a request it cannot read) is an error like the others.
  http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // The library also calls this after a route has answered with an error status; a body written
    // there is kept.
    if (!response.body.empty()) return;
    AllowAnyOrigin(response);
    switch (response.status) {
      case 404:
        return AnswerError(response, 404, "not_found", "there is nothing at this address");
      case 413:
        return AnswerError(response, 413, "too_large", "the body is too large");
      default:
        return AnswerError(response, response.status, "bad_request", "the request cannot be read");
    }
  });
  api_->Install(*http_);
  InstallSiteRoutes(*http_, site_.get(), config_);
}

SpinboltServer::~SpinboltServer() {
  Stop();
  workers_.reset();
}

int SpinboltServer::Bind(const std::string& host, int port) {
  if (port == 0) return http_->bind_to_any_port(host);
  return http_->bind_to_port(host, port) ? port : -1;
}

void SpinboltServer::Run() {
  http_->listen_after_bind();
}

void SpinboltServer::Stop() {
  if (http_) http_->stop();
}

}  // namespace server
