/*
 * Carries HTTP requests over emscripten_fetch, each one as a heap-held Transfer whose address the
 * browser gets as userData. Callbacks move a transfer out of Running, and Poll turns the state it
 * finds into a call to HttpRequest::Finish. Erasing a Transfer from the list is what aborts and
 * closes its fetch, so time-outs, abandoned requests and FailAll all clean up through its
 * destructor.
 */
#include "engine/web/FetchHttpClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>

extern "C" {
// FetchHttpClient.js
void spinbolt_fetch_abort(unsigned id);
}

namespace engine {

// Leaves Running at most once: the callbacks ignore a transfer in any other state, so the first
// outcome stands.
struct FetchHttpClient::Transfer {
  enum class State { Running, Arrived, Failed, TooLarge };

  Transfer(std::shared_ptr<HttpRequest> request, HttpOptions options)
      : request(std::move(request)), options(options), startedAt(emscripten_get_now()) {}
  // A transfer still under way is stopped first: the browser would
  // otherwise go on writing into a fetch that no longer exists.
  ~Transfer() {
    if (!fetch) return;
    // TooLarge counts as under way because OnProgress can set it while the body is still coming
    // in.
    if (state == State::Running || state == State::TooLarge) spinbolt_fetch_abort(fetch->id);
    // A callback fired during the close then finds null and returns, instead of writing to a
    // Transfer being destroyed.
    fetch->userData = nullptr;
    emscripten_fetch_close(fetch);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  std::shared_ptr<HttpRequest> request;
  HttpOptions options;
  double startedAt;  // milliseconds
  emscripten_fetch_t* fetch = nullptr;
  State state = State::Running;
  int status = 0;
  std::string body;
};

namespace {

using Transfer = FetchHttpClient::Transfer;

Transfer* Of(emscripten_fetch_t* fetch) {
  return static_cast<Transfer*>(fetch->userData);
}

void OnSuccess(emscripten_fetch_t* fetch) {
  Transfer* transfer = Of(fetch);
  if (!transfer || transfer->state != Transfer::State::Running) return;
  transfer->status = fetch->status;
  // Checks the final size even if no progress event caught it; a body of exactly maxBodyBytes is
  // accepted.
  if (fetch->numBytes > transfer->options.maxBodyBytes) {
    transfer->state = Transfer::State::TooLarge;
    return;
  }
  // Copied, since the fetch's own data is freed when the fetch is closed.
  transfer->body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  transfer->state = Transfer::State::Arrived;
}

void OnError(emscripten_fetch_t* fetch) {
  Transfer* transfer = Of(fetch);
  if (!transfer || transfer->state != Transfer::State::Running) return;
  transfer->status = fetch->status;
  transfer->state = Transfer::State::Failed;
}

// Ends an oversized download early. totalBytes is zero when the server gives no length, so the
// bytes received so far are tested as well.
void OnProgress(emscripten_fetch_t* fetch) {
  Transfer* transfer = Of(fetch);
  if (!transfer || transfer->state != Transfer::State::Running) return;
  const uint64_t cap = transfer->options.maxBodyBytes;
  if (fetch->totalBytes > cap || fetch->dataOffset + fetch->numBytes > cap) {
    transfer->state = Transfer::State::TooLarge;
  }
}

// Finishes the transfer's request if it has ended; false while it goes on.
bool Finished(Transfer& transfer, double now) {
  HttpRequest& request = *transfer.request;
  switch (transfer.state) {
    case Transfer::State::Arrived:
      request.Finish(transfer.status, std::move(transfer.body), {});
      return true;
    case Transfer::State::TooLarge:
      request.Finish(transfer.status, {}, TooLargeError(transfer.options));
      return true;
    case Transfer::State::Failed:
      // The browser says nothing of why a request never got an answer.
      request.Finish(
          transfer.status, {},
          transfer.status == 0 ? "cannot reach the server" : StatusError(transfer.status));
      return true;
    case Transfer::State::Running:
      // The time-out is looked at only while Running, so an answer that came in before this poll
      // is delivered even if it is late. A limit of 10 seconds compares against 10000
      // milliseconds.
      if (now - transfer.startedAt < transfer.options.timeoutSeconds * 1000) return false;
      request.Finish(0, {}, TimedOutError(transfer.options));
      return true;
  }
  return true;
}

}  // namespace

FetchHttpClient::FetchHttpClient() = default;

FetchHttpClient::~FetchHttpClient() {
  // Requests still pending are finished with an error, so their holders are not left waiting.
  FailAll("request cancelled");
}

bool FetchHttpClient::Start(const std::shared_ptr<HttpRequest>& request,
                            const HttpOptions& options) {
  auto transfer = std::make_unique<Transfer>(request, options);
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  // Names and values alternate and a null ends the list.
  static const char* const kJsonHeaders[] = {"Content-Type", "application/json", nullptr};
  if (request->method() == HttpMethod::Post) {
    std::strcpy(attributes.requestMethod, "POST");
    attributes.requestHeaders = kJsonHeaders;
    // The request holds the body for as long as the transfer lives.
    attributes.requestData = request->requestBody().data();
    attributes.requestDataSize = request->requestBody().size();
  } else {
    std::strcpy(attributes.requestMethod, "GET");
  }
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // Stays valid when transfers_ grows, as the vector moves the unique_ptrs and not the Transfers.
  attributes.userData = transfer.get();
  attributes.onsuccess = OnSuccess;
  attributes.onerror = OnError;
  attributes.onprogress = OnProgress;
  transfer->fetch = emscripten_fetch(&attributes, request->url().c_str());
  // The request is left unfinished here; false tells the caller that nothing was started.
  if (!transfer->fetch) return false;
  transfers_.push_back(std::move(transfer));
  return true;
}

void FetchHttpClient::Poll() {
  const double now = emscripten_get_now();
  std::erase_if(transfers_, [now](const std::unique_ptr<Transfer>& transfer) {
    // A count of one means that only the transfer still holds the request: nobody waits for the
    // result, so it is dropped without Finish.
    return transfer->request.use_count() == 1 || Finished(*transfer, now);
  });
}

void FetchHttpClient::FailAll(const std::string& error) {
  for (auto& transfer : transfers_) transfer->request->Finish(0, {}, error);
  transfers_.clear();
}

}  // namespace engine
