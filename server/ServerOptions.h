#pragma once
// The server's command line.
#include <optional>
#include <string>

#include "server/SpinboltServer.h"

namespace server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;
  bool lan = false;     // listen on every address of the machine and say which a phone should open
  bool worker = false;  // replay workers only: no listener
  bool replayChild = false;  // a worker's replay process (ReplayProcess)
  ServerSetup setup;
};

// Parses argv. Returns an exit code to stop with (0 after --help, 2 with a
// message on a bad command line), or nothing to go on.
std::optional<int> ParseServerOptions(int argc, char** argv, ServerOptions& options);

}  // namespace server
