/*
 * Plays recordings in a child process and brings back each outcome over a socket pair that serves
 * as the child's standard input and output. On the server's side Replay starts a child when there
 * is none, sends a request and waits for one line; the child is kept for the next replay if this
 * one was answered. Serve is the loop on the child's side. After a timeout or an unreadable answer
 * the child is killed, since a late answer would be taken for the next recording's.
 */
#include "server/ReplayProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/platform/Log.h"

extern char** environ;

namespace server {

namespace {

namespace rr = run_recording;
using Fault = app::RunReplay::Fault;
using nlohmann::json;

// Below the request threads: a burst of replays leaves them the processor.
constexpr int kChildNiceness = 10;
// Every fault a child may answer must stand here: OutcomeOf refuses an answer whose fault it
// cannot find, and Replay then kills the child.
constexpr Fault kFaults[] = {Fault::None,      Fault::AnotherVersion,
                             Fault::Malformed, Fault::ImpossibleInput,
                             Fault::TooLong,   Fault::AnotherEnd};

// A request is the recording's length in bytes on a line, then the
// recording; an answer is one line of JSON.
json OutcomeJson(const app::ReplayOutcome& outcome) {
  // OutcomeOf reads these same keys. dump escapes line breaks inside the reason, so the answer
  // stays on one line.
  return {{"agrees", outcome.agrees}, {"fault", app::RunReplay::Name(outcome.fault)},
          {"reason", outcome.reason}, {"end", rr::Name(outcome.end)},
          {"points", outcome.points}, {"frames", outcome.frames}};
}

std::optional<app::ReplayOutcome> OutcomeOf(const std::string& line) {
  // With exceptions off, text that is no JSON gives a discarded value, which is no object.
  const json answer = json::parse(line, nullptr, false);
  if (!answer.is_object()) return std::nullopt;
  try {
    app::ReplayOutcome outcome;
    outcome.agrees = answer.at("agrees").get<bool>();
    const auto fault = answer.at("fault").get<std::string>();
    const auto end = rr::RunEndNamed(answer.at("end").get<std::string>());
    const auto* named = std::find_if(std::begin(kFaults), std::end(kFaults),
                                     [&](Fault f) { return app::RunReplay::Name(f) == fault; });
    if (!end || named == std::end(kFaults)) return std::nullopt;
    outcome.fault = *named;
    outcome.end = *end;
    outcome.reason = answer.at("reason").get<std::string>();
    outcome.points = answer.at("points").get<int>();
    outcome.frames = answer.at("frames").get<long>();
    return outcome;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

bool WriteAll(int fd, std::string_view bytes, bool socket) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes the call fail when the child is dead instead of raising SIGPIPE in the
    // server. write has no such flag, so Serve ignores the signal.
    const ssize_t wrote = socket ? send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                 : write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

// How often a wait for a child's answer looks whether the workers stop.
constexpr std::chrono::milliseconds kStopCheck{100};

// Reads from `fd` into `buffer` until it holds `enough` (a line when 0).
// False at the end of the input, on an error, past `deadline` or once `stopping`.
bool ReadUntil(int fd, std::string& buffer, size_t enough,
               std::optional<std::chrono::steady_clock::time_point> deadline,
               const std::atomic<bool>* stopping = nullptr) {
  const auto done = [&] {
    return enough ? buffer.size() >= enough : buffer.find('\n') != std::string::npos;
  };
  char chunk[16384];
  while (!done()) {
    // Without a deadline, as in Serve, the read below blocks and stopping is not looked at.
    if (deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          *deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || (stopping && *stopping)) return false;
      pollfd ready{fd, POLLIN, 0};
      // With 30000 ms left this waits up to 101 ms, with 40 ms left up to 41. The added 1 makes up
      // for the fraction that duration_cast cut off.
      const int polled = poll(&ready, 1, static_cast<int>(std::min(left, kStopCheck).count()) + 1);
      if (polled < 0 && errno == EINTR) continue;
      if (polled < 0) return false;
      if (polled == 0) continue;
    }
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    // The buffer may now hold more than was asked for; Serve keeps the rest for its next read.
    buffer.append(chunk, static_cast<size_t>(got));
  }
  return true;
}

}  // namespace

ReplayProcess::ReplayProcess(std::filesystem::path program, const std::atomic<bool>* stopping)
    : program_(std::move(program)), stopping_(stopping) {}

ReplayProcess::~ReplayProcess() {
  Stop(false);
}

bool ReplayProcess::Start() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  // Nothing else of the server's (its listening socket, the store's files).
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  // The server's threads hold the stop signals back for one of them; the child takes them.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  std::string program = program_.string(), flag = kChildFlag;
  char* argv[] = {program.data(), flag.data(), nullptr};
  const int spawned = posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // Closed whether or not the child started: while the server held this end too, it would not see
  // the stream end when the child dies.
  close(ends[1]);
  if (spawned != 0) {
    close(ends[0]);
    pid_ = -1;
    engine::Log::Error("replays: cannot start " + program + ": " + std::strerror(spawned));
    return false;
  }
  socket_ = ends[0];
  return true;
}

void ReplayProcess::Stop(bool kill) {
  if (socket_ >= 0) close(socket_);  // the child reads the end of its input and ends
  socket_ = -1;
  if (pid_ < 0) return;
  if (!kill) {
    // Up to 200 waits of 10 ms, about 2 seconds. waitpid gives 0 while the child runs; once the
    // loop has reaped it, the call after the loop gives -1, which also means it is gone.
    for (int i = 0; i < 200 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (waitpid(pid_, nullptr, WNOHANG) != 0) {
      pid_ = -1;
      return;
    }
  }
  ::kill(pid_, SIGKILL);
  // Reaps the killed child, which would otherwise stay a zombie. Clearing pid_ then keeps a later
  // Stop from signalling a number that another process may have by then.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::optional<app::ReplayOutcome> ReplayProcess::Replay(std::string_view recording,
                                                        std::chrono::milliseconds timeout) {
  if (socket_ < 0 && !Start()) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string answer;
  if (!WriteAll(socket_, std::to_string(recording.size()) + "\n", true) ||
      !WriteAll(socket_, recording, true) || !ReadUntil(socket_, answer, 0, deadline, stopping_)) {
    // A wait given up because the workers stop is no failure of the child, so it is not logged.
    if (!stopping_ || !*stopping_) {
      engine::Log::Warning("replays: a replay process gave no answer in time; it is stopped");
    }
    Stop(true);
    return std::nullopt;
  }
  auto outcome = OutcomeOf(answer.substr(0, answer.find('\n')));
  if (!outcome) {
    engine::Log::Warning("replays: a replay process answered nonsense; it is stopped");
    Stop(true);
  }
  return outcome;
}

int ReplayProcess::Serve(int in, int out) {
  setpriority(PRIO_PROCESS, 0, kChildNiceness);
  // A server gone, or its standard error closed, ends the child through a failed write.
  signal(SIGPIPE, SIG_IGN);
  // Whatever the game itself writes there must not mix with the answers.
  const int answers = dup(out);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (answers < 0 || nowhere < 0 || dup2(nowhere, out) < 0) return 2;
  close(nowhere);
  out = answers;
  std::string buffer;
  for (;;) {
    // Input that ends between requests is the ordinary way out, with status 0; in the middle of a
    // line it is an error.
    if (!ReadUntil(in, buffer, 0, std::nullopt)) return buffer.empty() ? 0 : 2;
    const size_t newline = buffer.find('\n');
    size_t length = 0;
    const auto [at, error] = std::from_chars(buffer.data(), buffer.data() + newline, length);
    // The line must be a number and nothing else, and its size is checked before the buffer grows
    // to hold the recording.
    if (error != std::errc() || at != buffer.data() + newline || length > rr::kMaxBytes) return 2;
    // The start of the recording may already be in the buffer, so just the line goes: for 12 and
    // its newline, 3 bytes.
    buffer.erase(0, newline + 1);
    if (!ReadUntil(in, buffer, length, std::nullopt)) return 2;
    const app::ReplayOutcome outcome =
        app::ReplayRecording(std::string_view(buffer.data(), length));
    // The replay reads straight from the buffer, so the recording is removed after it, not before.
    buffer.erase(0, length);
    if (!WriteAll(out, OutcomeJson(outcome).dump() + "\n", false)) return 2;
  }
}

}  // namespace server
