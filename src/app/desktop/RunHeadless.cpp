/*
 * Plays a driver script from a file or standard input with no window, and draws a picture only
 * when the script asks for one. The script is opened before the session is made, so an unreadable
 * file ends the run with status 2 and no game started.
 */
#include <fstream>
#include <iostream>

#include "app/desktop/Hosts.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameRenderer.h"

namespace app {

SessionHost::Capture OffscreenCapture(GameSession& session) {
  // Drawn by SDL's software renderer, made at the first shot of each size:
  // no display needed. The scene keeps the screen it had between shots.
  struct Shots {
    engine::Vec2 size;
    std::unique_ptr<engine::FrameRenderer> renderer;
  };
  // Copies of the returned function share this one renderer; std::function needs a copyable
  // target, which a captured unique_ptr would not be.
  auto shots = std::make_shared<Shots>();
  return [&session, shots](engine::Vec2 size) {
    if (size == engine::Vec2{}) size = engine::kLogicalScreen;
    // Only the latest size is kept: shots at sizes A, B, A make three renderers.
    if (!shots->renderer || shots->size != size) {
      shots->renderer = std::make_unique<engine::FrameRenderer>(
          engine::SdlBackend::Offscreen(static_cast<int>(size.x), static_cast<int>(size.y)));
      shots->size = size;
    }
    engine::Scene& scene = session.scene();
    const engine::ScreenShape kept = scene.screen();
    engine::Image image = shots->renderer->Capture(scene);
    scene.SetScreen(kept);
    return image;
  };
}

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
  SessionHost host(session, {}, OffscreenCapture(session));
  ScriptDriver driver(host, std::cout);
  return driver.Run(*script);
}

}  // namespace app
