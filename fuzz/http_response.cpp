// What a server may answer, byte for byte (status line, headers, body, or
// anything at all), read by the desktop's HTTP client and the configuration
// loader's check: no fault, a request that always ends, a body within its
// cap, a 2xx status for every success, and no raw byte of the answer in a
// log line.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "Harness.h"
#include "engine/desktop/CurlHttpClient.h"
#include "services/ServerDataLoader.h"

namespace {

// Answers every connection on 127.0.0.1 with the current input, then closes it.
class RawServer {
 public:
  RawServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener_, 16);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    std::thread([this] { Serve(); }).detach();
  }
  void Answer(std::string answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/c"; }

 private:
  void Serve() {
    for (;;) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      char request[4096];
      (void)::recv(client, request, sizeof request, 0);  // the request line and headers
      std::string answer;
      {
        std::lock_guard lock(mutex_);
        answer = answer_;
      }
      for (size_t sent = 0; sent < answer.size();) {
        const ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      ::shutdown(client, SHUT_RDWR);
      ::close(client);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::string answer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  static RawServer server;
  static engine::CurlHttpClient client;
  server.Answer(fuzz::Text(data, size));
  fuzz::TrapOnRawLogBytes guard;
  const engine::HttpOptions options{2, 4096};
  const auto request = client.Get(server.Url(), options);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!request->done()) {
    if (std::chrono::steady_clock::now() > deadline) __builtin_trap();  // the time-out failed
    client.Poll();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  if (request->body().size() > options.maxBodyBytes) __builtin_trap();
  if (request->ok() && (request->status() < 200 || request->status() > 299)) __builtin_trap();
  if (request->ok()) ServerDataLoader::Document(request->body());
  return 0;
}
