#include "engine/desktop/XdgOpen.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {

bool LaunchWithXdgOpen(const std::string& url) {
  // Openers usually hand over to a browser and end at once; their exits are
  // collected at the next launch so that none stays a zombie for long.
  static std::vector<pid_t> launched;
  std::erase_if(launched, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });

  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Error("Device: cannot start xdg-open: " + std::string(std::strerror(rc)));
    return false;
  }
  launched.push_back(pid);
  return true;
}

}  // namespace engine
