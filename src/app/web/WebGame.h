#pragma once
// Everything the page keeps between its animation frames: the session, its
// renderer on the page's canvas, the page's input and the script driver.
// With a script (`driven`) only the driver's commands move the game's time,
// as in a headless run; every animation frame still draws.
#include <memory>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/render/FrameRenderer.h"
#include "engine/web/WebGLBackend.h"
#include "engine/web/WebInput.h"

namespace app {

class WebGame {
 public:
  WebGame(const AppOptions& options, const std::string& canvasSelector,
          std::unique_ptr<engine::WebGLBackend> backend, std::unique_ptr<SceneHooks> hooks);

  // One animation frame, `seconds` after the last.
  void Frame(double seconds);
  // One driver command: {"lines": [output...]}, with "error" when it failed.
  // The page's taps since the last frame reach the command's first frame.
  std::string Run(const std::string& line);

 private:
  void TakeInput();
  engine::WebGLBackend& Backend();

  engine::FrameRenderer renderer_;
  GameSession session_;
  engine::WebInput input_;
  std::ostringstream out_;
  SessionHost host_;
  ScriptDriver driver_;
  bool driven_;
  bool started_ = false;
};

}  // namespace app
