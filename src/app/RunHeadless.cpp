#include <fstream>
#include <iostream>

#include "app/Hosts.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/platform/Log.h"

namespace app {

int RunHeadless(const AppOptions& options, std::unique_ptr<SceneHooks> hooks) {
  std::ifstream file;
  std::istream* script = &std::cin;
  if (options.script != "-") {
    file.open(options.script);
    if (!file) {
      engine::Log::Error("cannot read the script " + options.script);
      return 2;
    }
    script = &file;
  }
  GameSession session(options, std::move(hooks));
  SessionHost host(session, {});
  ScriptDriver driver(host, std::cout);
  return driver.Run(*script);
}

}  // namespace app
