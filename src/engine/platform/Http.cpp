/*
 * Creates GET and POST requests and records how each one ended. Get and Post both go through Send,
 * which hands the request to the virtual Start or finishes it on the spot, so the caller receives
 * a request object either way. Finish is where a request becomes done, and an empty error string
 * is what marks success.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/platform/Log.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size test must come first: std::equal reads prefix.size() characters of text.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::string TimedOutError(const HttpOptions& options) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g", options.timeoutSeconds);
  return std::string("timed out after ") + seconds + " s";
}

std::string TooLargeError(const HttpOptions& options) {
  return "response larger than " + std::to_string(options.maxBodyBytes) + " bytes";
}

// Never returns an empty string, which Finish would take for success.
std::string StatusError(int status, std::string_view statusLine) {
  // The server wrote the status line: it reaches the log as any outside text does.
  constexpr std::size_t kShown = 120;
  return statusLine.empty() ? "HTTP error " + std::to_string(status)
                            : Log::Excerpt(statusLine, kShown);
}

void HttpRequest::Finish(int status, std::string body, std::string error) {
  // The first result wins: a later call changes neither body nor error and logs nothing.
  if (done_) return;
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  done_ = true;
  // The address may come from outside (the page's own address) as well.
  constexpr std::size_t kShownAddress = 200;
  if (!error_.empty()) {
    Log::Warning(std::string(method_ == HttpMethod::Post ? "HTTP POST " : "HTTP GET ") +
                 Log::Excerpt(url_, kShownAddress) + " failed: " + error_);
  }
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpOptions options) {
  return Send(std::make_shared<HttpRequest>(url), options);
}

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string json,
                                              HttpOptions options) {
  return Send(std::make_shared<HttpRequest>(url, HttpMethod::Post, std::move(json)), options);
}

std::shared_ptr<HttpRequest> HttpClient::Send(std::shared_ptr<HttpRequest> request,
                                              const HttpOptions& options) {
  const std::string& url = request->url();
  // The order decides which error is reported: a bad address is named as such even while offline.
  if (!IsWebAddress(url)) {
    request->Finish(0, {}, "only http and https addresses can be fetched");
  } else if (offline_) {
    request->Finish(0, {}, "no internet connection");
  } else if (!Start(request, options)) {
    request->Finish(0, {}, "cannot start the request");
  }
  return request;
}

bool HttpClient::Start(const std::shared_ptr<HttpRequest>&, const HttpOptions&) {
  return false;
}

void HttpClient::SetOffline(bool offline) {
  offline_ = offline;
  // The flag is already up here, so a request sent while FailAll runs is refused by Send. Going
  // online again revives nothing that has failed.
  if (offline) FailAll("no internet connection");
}

}  // namespace engine
