/*
 * Opens the game window and runs the session in it, paced either by a script or by the window's
 * frame loop. Both paths draw through the same callback, so the time to the first picture is
 * logged once whichever is taken. Setup goes from video to audio, session, window and renderer,
 * and teardown relies on scopes to run the other way. The exit status is 1 when no window can be
 * had; otherwise it is the script's, or 0 after the loop.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <utility>

#include "app/desktop/Hosts.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/audio/Audio.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/desktop/SdlMixerAudio.h"
#include "engine/desktop/WindowFrames.h"
#include "engine/desktop/WindowInput.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameRenderer.h"

namespace app {

namespace {

// Starts SDL on construction and shuts it down on every way out of the function, a failed start
// included.
struct SdlVideo {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~SdlVideo() {
    // The mixer backend rests on SDL, so it is let go before SDL_Quit.
    engine::Audio::SetBackend(nullptr);
    SDL_Quit();
  }
};

}  // namespace

int RunWindow(const AppOptions& options, std::unique_ptr<SceneHooks> hooks) {
  const char* display = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  // An empty DISPLAY counts as unset. A set SDL_VIDEODRIVER passes, since a driver such as dummy
  // needs no display.
  if ((!display || !*display) && (!wayland || !*wayland) && !SDL_getenv("SDL_VIDEODRIVER")) {
    std::cerr << "spinbolt: no display to open a window on. Set DISPLAY, or play a script "
                 "without a window: spinbolt --headless --script FILE\n";
    return 1;
  }
  // Declared ahead of the session and the renderer, so it is destroyed after them.
  SdlVideo video;
  if (!video.ok) {
    std::cerr << "spinbolt: cannot start video (" << SDL_GetError()
              << "). Try: spinbolt --headless --script FILE\n";
    return 1;
  }
  engine::Audio::SetBackend(engine::OpenSdlMixerAudio());
  GameSession session(options, std::move(hooks));
  // The first frame's art is drawn on workers while the window and its renderer are made.
  engine::FrameRenderer::PaintAhead(session.scene());
  SDL_Window* window = SDL_CreateWindow("Spinbolt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.windowWidth, options.windowHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::cerr << "spinbolt: cannot open a window (" << SDL_GetError() << ")\n";
    return 1;
  }
  int status = 0;
  {
    // The inner block ends the renderer's life before SDL_DestroyWindow takes the window it draws
    // on.
    engine::FrameRenderer renderer(engine::SdlBackend::ForWindow(window));
    auto* backend = dynamic_cast<engine::SdlBackend*>(renderer.backend());
    engine::WindowInput input(
        window, [backend](engine::Vec2 at) { return backend ? backend->ScreenToLogical(at) : at; });
    bool firstFrame = true;
    auto present = [&] {
      renderer.Render(session.scene());
      if (!std::exchange(firstFrame, false)) return;
      const auto spent = std::chrono::steady_clock::now() - options.startedAt;
      engine::Log::Info(
          "first frame drawn " +
          std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count()) +
          " ms after start");
    };

    if (!options.script.empty()) {
      std::ifstream file(options.script);
      // For "-" the failed open is expected, and standard input is read instead.
      if (!file && options.script != "-") {
        engine::Log::Error("cannot read the script " + options.script);
        status = 2;
      } else {
        // This capture ignores the size asked for, so SessionHost turns down a shot whose size
        // differs from the picture's.
        SessionHost host(session, present,
                         [&](engine::Vec2) { return renderer.Capture(session.scene()); });
        ScriptDriver driver(host, std::cout);
        status = driver.Run(options.script == "-" ? std::cin : file);
      }
    } else {
      // The first frame runs at once.
      engine::RunWindowFrames(
          FrameSteps::kFrameSeconds, [&](double elapsed) -> std::optional<double> {
            engine::Scene& scene = session.scene();
            const engine::WindowEvents events =
                input.Apply(scene.input(), session.hooks().DefaultTapPoint());
            if (events.focusLost) session.hooks().OnFocusLost(scene);
            if (events.closed || engine::Platform::device().QuitRequested()) return std::nullopt;
            // Nothing is redrawn when the elapsed time was too short for the session to advance.
            if (session.Advance(elapsed) > 0) present();
            // Time already owed shortens the interval: at 50 frames a second with 0.005 s owed,
            // 0.02 - 0.005 gives 0.015 s. The floor of 1 prevents a division by zero.
            return 1.0 / std::max(1, scene.time().targetFrameRate) - session.owedSeconds();
          });
    }
  }
  SDL_DestroyWindow(window);
  return status;
}

}  // namespace app
