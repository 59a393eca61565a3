/*
 * Runs HTTP requests side by side on one curl multi handle. Start sets up an easy handle, wraps it
 * in a Transfer and queues it; Poll lets curl move the queue on, then reports what has ended to
 * the request. While curl works, its callbacks write the body and status line into the Transfer,
 * which they reach through a raw pointer. The `transfers` vector owns the Transfers, so erasing
 * one from it is also what cancels it and frees its handle.
 */
#include "engine/desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The static is set once, at the first call; a failed start is remembered and not tried again.
bool CurlReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

// One transfer under way; removes its handle from the client when it ends.
struct Transfer {
  Transfer(CURLM* multi, CURL* easy, std::shared_ptr<HttpRequest> request, HttpOptions options)
      : multi(multi), easy(easy), request(std::move(request)), options(options) {}
  ~Transfer() {
    // The handle must leave the multi handle before it is cleaned up. The header list goes last,
    // because curl uses the caller's list without copying it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  // A copy would free the same handle twice, and curl holds this object's address.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Borrowed from Impl, which must keep it alive until the last Transfer is gone.
  CURLM* multi;
  CURL* easy;
  std::shared_ptr<HttpRequest> request;
  HttpOptions options;
  std::string body;
  std::string statusLine;
  curl_slist* headers = nullptr;  // a POST's
  bool tooLarge = false;
  // curl writes here for as long as the handle lives, so the buffer lives in the same object.
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// curl calls this once for each piece of the body. With a limit of 1000 and 900 bytes held, a
// piece of 100 still fits; one of 101 sets `tooLarge` and ends the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.body.size() + bytes > transfer.options.maxBodyBytes) {
    transfer.tooLarge = true;
    return 0;  // anything but `bytes` aborts the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// curl passes one header line per call, without a terminating zero, hence the view with an
// explicit length.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  // After a redirect the last response's status line is the one that counts.
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    // Assigning copies the text, which curl keeps valid only during the call.
    transfer.statusLine = line;
  }
  return size * count;
}

// An empty text means success. The size check comes first because an abort by OnBody reaches here
// as a mere write error, which would hide the cause.
std::string ErrorText(const Transfer& transfer, CURLcode code, long status) {
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return TooLargeError(transfer.options);
  if (code == CURLE_OPERATION_TIMEDOUT) return TimedOutError(transfer.options);
  if (code != CURLE_OK) {
    std::string text = curl_easy_strerror(code);
    if (transfer.errorBuffer[0]) text += std::string(": ") + transfer.errorBuffer;
    return text;
  }
  // Reached only when the transfer itself worked: 204 passes, while 404 becomes an error.
  if (status < 200 || status > 299) return StatusError(int(status), transfer.statusLine);
  return {};
}

}  // namespace

struct CurlHttpClient::Impl {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;

  Impl() {
    if (CurlReady()) multi = curl_multi_init();
    if (!multi) Log::Error("HTTP: cannot start libcurl; every request will fail");
  }
  ~Impl() {
    // The transfers must go while `multi` still exists, since their destructors take their handles
    // off it.
    FailAll("request cancelled");
    if (multi) curl_multi_cleanup(multi);
  }

  // Status 0 and an empty body tell the request that no response was taken.
  void FailAll(const std::string& error) {
    for (auto& transfer : transfers) transfer->request->Finish(0, {}, error);
    transfers.clear();
  }

  // On false nothing is queued and the request is not finished here; the local Transfer frees
  // whatever was set up.
  bool Start(const std::shared_ptr<HttpRequest>& request, HttpOptions options) {
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) return false;
    auto transfer = std::make_unique<Transfer>(multi, easy, request, options);
    // A zero time-out would mean none at all to curl.
    const long timeoutMs = std::max(1L, static_cast<long>(options.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    // Poll gets the Transfer back from the handle through this pointer. It stays valid when the
    // vector grows, because only the unique_ptrs move.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // This limit spans the whole transfer, redirects included, not just a silence between two
    // pieces.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Together with the next line this keeps a redirect from leading to another scheme, such as
    // file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Stops early when the server announces too large a size; OnBody counts what arrives when it
    // announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "spinbolt/" SPINBOLT_VERSION);
    if (request->method() == HttpMethod::Post) {
      transfer->headers = curl_slist_append(nullptr, "Content-Type: application/json");
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request->requestBody().size()));
      // curl does not copy these bytes; the Transfer's share in the request keeps them alive. The
      // size set above lets the body hold zero bytes.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->requestBody().data());
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) return false;
    transfers.push_back(std::move(transfer));
    return true;
  }

  // The status stays 0 when no response came. A 404 that arrived whole keeps its body and gets an
  // error text as well.
  void Complete(Transfer& transfer, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error = ErrorText(transfer, code, status);
    // A body cut short by an error is not worth handing on.
    std::string body = code == CURLE_OK ? std::move(transfer.body) : std::string();
    transfer.request->Finish(static_cast<int>(status), std::move(body), std::move(error));
  }

  void Remove(const Transfer* transfer) {
    std::erase_if(transfers, [transfer](const auto& t) { return t.get() == transfer; });
  }

  void Poll() {
    // A count of 1 means that the Transfer alone still holds the request: nobody waits for it, so
    // it is dropped without a Finish.
    std::erase_if(transfers, [](const auto& t) { return t->request.use_count() == 1; });
    if (transfers.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    // One call may end several transfers, so the queue is read until it is empty.
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // Copied out now, because the message is no longer valid once Remove has freed the handle.
      const CURLcode code = message->data.result;
      Complete(*transfer, code);
      Remove(transfer);
    }
  }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, as unique_ptr needs to delete it.
CurlHttpClient::~CurlHttpClient() = default;

bool CurlHttpClient::Start(const std::shared_ptr<HttpRequest>& request,
                           const HttpOptions& options) {
  return impl_->Start(request, options);
}

void CurlHttpClient::Poll() {
  impl_->Poll();
}

void CurlHttpClient::FailAll(const std::string& error) {
  impl_->FailAll(error);
}

// Counts abandoned requests too, until the next Poll drops them.
std::size_t CurlHttpClient::pendingCount() const {
  return impl_->transfers.size();
}

}  // namespace engine
