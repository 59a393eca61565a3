#pragma once
// HTTP GET and POST without blocking the frame loop: Get() and Post() hand
// back a request at once, Poll() (once a frame) moves every transfer on, and
// the request reads done() when it has finished, either way. Each target carries the transfers
// in a client of its own (curl on the desktop, fetch in the browser); this
// one, with no network of its own, fails every request at once.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// True for "http://..." and "https://..." (scheme in any case).
bool IsWebAddress(std::string_view url);

struct HttpOptions {
  double timeoutSeconds = 10;
  std::size_t maxBodyBytes = 64 * 1024;
};

// The failures every client names alike: "timed out after 10 s",
// "response larger than 65536 bytes", and for a status outside 2xx its
// status line, else "HTTP error 404".
std::string TimedOutError(const HttpOptions& options);
std::string TooLargeError(const HttpOptions& options);
std::string StatusError(int status, std::string_view statusLine = {});

enum class HttpMethod { Get, Post };

class HttpRequest {
 public:
  explicit HttpRequest(std::string url, HttpMethod method = HttpMethod::Get,
                       std::string requestBody = {})
      : url_(std::move(url)), requestBody_(std::move(requestBody)), method_(method) {}

  bool done() const { return done_; }
  // Finished with no network error and a 2xx status.
  bool ok() const { return done_ && error_.empty(); }
  // Why it failed: a network error, "timed out ...", "response larger than N
  // bytes", or the status line ("HTTP/1.1 404 Not Found").
  const std::string& error() const { return error_; }
  // 0 until a response arrives.
  int status() const { return status_; }
  const std::string& body() const { return body_; }
  const std::string& url() const { return url_; }
  HttpMethod method() const { return method_; }
  // What a POST sends, as JSON.
  const std::string& requestBody() const { return requestBody_; }

  // Called by the client's backend, once.
  void Finish(int status, std::string body, std::string error);

 private:
  std::string url_;
  std::string requestBody_;
  HttpMethod method_;
  std::string body_;
  std::string error_;
  int status_ = 0;
  bool done_ = false;
};

class HttpClient {
 public:
  HttpClient() = default;
  virtual ~HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Never blocks. A request that cannot start (offline, not an http or https
  // address) is done at once with its error.
  std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});
  // Sends `json` (Content-Type application/json); the answer's body is
  // capped and timed like a GET's.
  std::shared_ptr<HttpRequest> Post(const std::string& url, std::string json,
                                    HttpOptions options = {});
  // Moves every transfer on without waiting; transfers whose request nobody
  // holds any more are dropped.
  virtual void Poll() {}
  // Offline, every request fails at once, those under way too.
  void SetOffline(bool offline);
  bool offline() const { return offline_; }
  virtual std::size_t pendingCount() const { return 0; }

 protected:
  // Starts carrying a checked request (either method); false when it cannot start.
  virtual bool Start(const std::shared_ptr<HttpRequest>& request, const HttpOptions& options);
  // Finishes every transfer under way with `error` and forgets it.
  virtual void FailAll(const std::string& /*error*/) {}

 private:
  std::shared_ptr<HttpRequest> Send(std::shared_ptr<HttpRequest> request,
                                    const HttpOptions& options);

  bool offline_ = false;
};

}  // namespace engine
