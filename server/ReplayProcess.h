#pragma once
// Recorded runs played again in a process of their own. The game's services
// are a process's, so a process plays one run at a time, and replays side
// by side need processes side by side. The child (the server's program with
// --replay-child, at a lower priority than the request threads) plays each
// recording it is sent and answers how the run ended; a child that dies or
// overruns its time is killed, and the next replay starts another.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/Replay.h"

namespace server {

class ReplayProcess {
 public:
  static constexpr const char* kChildFlag = "--replay-child";

  // A replay waiting for its answer gives up once `stopping` holds.
  explicit ReplayProcess(std::filesystem::path program,
                         const std::atomic<bool>* stopping = nullptr);
  ~ReplayProcess();
  ReplayProcess(const ReplayProcess&) = delete;
  ReplayProcess& operator=(const ReplayProcess&) = delete;

  // How the run replayed; nothing when the child could not be started or
  // gave no answer within `timeout` (it is then stopped).
  std::optional<app::ReplayOutcome> Replay(std::string_view recording,
                                           std::chrono::milliseconds timeout);

  // The child's side: plays each recording read from `in` and answers on
  // `out`, until `in` closes. The exit status.
  static int Serve(int in, int out);

 private:
  bool Start();
  // `kill`: at once; otherwise the child is given a moment to end by itself.
  void Stop(bool kill);

  std::filesystem::path program_;
  const std::atomic<bool>* stopping_;
  pid_t pid_ = -1;
  int socket_ = -1;
};

}  // namespace server
