/*
 * Plays a script against a session without a window, from a file or standard input, with the
 * driver writing to standard output.
 */
#include <fstream>
#include <iostream>

#include "app/Hosts.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameRenderer.h"

namespace app {

std::function<engine::Image()> OffscreenCapture(GameSession& session) {
  // Drawn by SDL's software renderer, made at the first shot: no display needed.
  auto shots = std::make_shared<std::unique_ptr<engine::FrameRenderer>>();
  // A std::function must be copyable, which a unique_ptr capture would prevent; behind the shared
  // pointer all copies use one renderer.
  return [&session, shots] {
    if (!*shots) *shots = std::make_unique<engine::FrameRenderer>(engine::SdlBackend::Offscreen());
    return (*shots)->Capture(session.scene());
  };
}

int RunHeadless(const AppOptions& options, std::unique_ptr<SceneHooks> hooks) {
  std::ifstream file;
  std::istream* script = &std::cin;
  if (options.script != "-") {
    file.open(options.script);
    // Checked before the session exists, so an unreadable script ends with 2 and no scene is
    // built.
    if (!file) {
      engine::Log::Error("cannot read the script " + options.script);
      return 2;
    }
    script = &file;
  }
  GameSession session(options, std::move(hooks));
  SessionHost host(session, {}, OffscreenCapture(session));
  ScriptDriver driver(host, std::cout);
  return driver.Run(*script);
}

}  // namespace app
