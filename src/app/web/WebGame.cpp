/*
 * Joins the page's animation frames and its script commands to one game session. Both entries take
 * the page's pending input first, then move the game: a frame by elapsed time unless a script
 * drives it, a command through the driver. Driver output gathers in a string stream that is
 * emptied before each command, so a reply holds that command's lines alone.
 */
#include "app/web/WebGame.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

// The page's shell (index.html) hears of the first frame.
EM_JS(void, spinbolt_page_started, (double milliseconds), {
  if (Module.onGameStarted) Module.onGameStarted(milliseconds);
});

namespace app {

// The callbacks keep `this`, so the object must stay at one address once built.
WebGame::WebGame(const AppOptions& options, const std::string& canvasSelector,
                 std::unique_ptr<engine::WebGLBackend> backend, std::unique_ptr<SceneHooks> hooks)
    : renderer_(std::move(backend)),
      session_(options, std::move(hooks)),
      input_(canvasSelector, [this](engine::Vec2 at) { return Backend().OutputToLogical(at); }),
      host_(session_, {}, [this](engine::Vec2) { return renderer_.Capture(session_.scene()); }),
      driver_(host_, out_),
      driven_(!options.script.empty()) {}

engine::WebGLBackend& WebGame::Backend() {
  // The cast holds because the constructor accepts only a WebGL backend.
  return static_cast<engine::WebGLBackend&>(*renderer_.backend());
}

void WebGame::TakeInput() {
  engine::Scene& scene = session_.scene();
  if (input_.Apply(scene.input(), session_.hooks().DefaultTapPoint()).hidden) {
    session_.hooks().OnFocusLost(scene);
  }
}

void WebGame::Frame(double seconds) {
  TakeInput();
  // The first animation frame runs the game's first frame at once.
  if (!driven_) session_.Advance(started_ ? seconds : FrameSteps::kFrameSeconds);
  renderer_.Render(session_.scene());
  if (started_) return;
  started_ = true;
  const double now = emscripten_get_now();
  engine::Log::Info("first frame drawn " + std::to_string(static_cast<long>(now)) +
                    " ms after the page's start");
  spinbolt_page_started(now);
}

std::string WebGame::Run(const std::string& line) {
  TakeInput();
  out_.str("");
  std::string error;
  const bool ok = driver_.RunLine(line, error);
  nlohmann::json result{{"lines", nlohmann::json::array()}};
  std::istringstream lines(out_.str());
  // Output "a\nb\n" gives two entries, with no empty one at the end.
  for (std::string output; std::getline(lines, output);) result["lines"].push_back(output);
  if (!ok) {
    engine::Log::Error("script: " + error);
    result["error"] = error;
  }
  // With the replace handler, invalid UTF-8 in the output becomes a replacement character; the
  // default handler would throw.
  return result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
