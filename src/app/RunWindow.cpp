/*
 * Opens the game's window and plays in it, from a script if the options name one and otherwise
 * from the player's input. In the interactive loop each pass turns the window's events into the
 * scene's input, hands the elapsed time to the session, draws if a step ran and sleeps for what is
 * left of the frame. The order of destruction matters: the renderer goes before its window, and
 * SDL shuts down last. The result is 1 when no window can be had, 2 when the script cannot be
 * read, and otherwise the script's status or 0.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <utility>

#include "app/Hosts.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/audio/Audio.h"
#include "engine/desktop/SdlBackend.h"
#include "engine/desktop/SdlMixerAudio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameRenderer.h"

namespace app {

namespace {

// The window's events become this frame's input. Mouse, touch and the space
// bar all tap; Escape and the phone's back key are the back key.
class WindowInput {
 public:
  WindowInput(SDL_Window* window, engine::SdlBackend* backend)
      : window_(window), backend_(backend) {}

  // Returns false when the window is closed.
  bool Poll(engine::Input& input, SceneHooks& hooks, engine::Scene& scene) {
    // The space bar's release is made here, one Poll after its press, because the key's own
    // release event is not handled. However long the key is down, it is one short tap.
    if (releaseSpace_) {
      input.pointerHeld = false;
      input.pointerReleased = true;
      releaseSpace_ = false;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          return false;
        case SDL_MOUSEBUTTONDOWN:
          // SDL also reports touches as mouse events. They are skipped here and below, since the
          // finger events already carry them and a touch would otherwise count twice.
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          Press(input, Logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          Release(input, Logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which == SDL_TOUCH_MOUSEID) break;
          input.pointerPosition =
              Logical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
          break;
        case SDL_FINGERDOWN:
          Press(input, Finger(e.tfinger));
          break;
        case SDL_FINGERUP:
          Release(input, Finger(e.tfinger));
          break;
        case SDL_FINGERMOTION:
          input.pointerPosition = Finger(e.tfinger);
          break;
        case SDL_KEYDOWN:
          // A key held down keeps sending this event; only the first one counts.
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            input.backPressed = true;
          } else if (e.key.keysym.sym == SDLK_SPACE && !input.pointerHeld) {
            // Reached only while no pointer is held, so the space bar cannot cut short a drag that
            // is under way.
            Press(input, hooks.DefaultTapPoint());
            releaseSpace_ = true;
          }
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hooks.OnFocusLost(scene);
          break;
        default:
          break;
      }
    }
    return true;
  }

 private:
  // Press does not clear a release, nor Release a press: when both arrive in one Poll, both flags
  // are set and the pointer is not held, so a quick tap is not lost.
  static void Press(engine::Input& input, engine::Vec2 at) {
    input.pointerPosition = at;
    input.pointerPressed = input.pointerHeld = true;
  }
  static void Release(engine::Input& input, engine::Vec2 at) {
    input.pointerPosition = at;
    input.pointerHeld = false;
    input.pointerReleased = true;
  }
  engine::Vec2 Logical(float x, float y) const {
    // Without an SDL backend there is no conversion, and window coordinates are used as they are.
    return backend_ ? backend_->ScreenToLogical({x, y}) : engine::Vec2{x, y};
  }
  engine::Vec2 Finger(const SDL_TouchFingerEvent& f) const {
    // SDL gives finger positions as fractions of the window: 0.5 across a window 720 wide is 360,
    // which is then converted like a mouse position.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Logical(f.x * static_cast<float>(w), f.y * static_cast<float>(h));
  }

  SDL_Window* window_;
  engine::SdlBackend* backend_;
  bool releaseSpace_ = false;
};

// Starts SDL's video when constructed and shuts SDL down when destroyed, also after a failed
// start. The sound backend is dropped first because it depends on SDL. RunWindow declares this
// before the session, so it outlives it on every return.
struct SdlVideo {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~SdlVideo() {
    engine::Audio::SetBackend(nullptr);
    SDL_Quit();
  }
};

}  // namespace

int RunWindow(const AppOptions& options, std::unique_ptr<SceneHooks> hooks) {
  const char* display = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  // An empty display variable counts as unset. SDL_VIDEODRIVER lets the start go on without
  // either, as SDL has drivers that need no display.
  if ((!display || !*display) && (!wayland || !*wayland) && !SDL_getenv("SDL_VIDEODRIVER")) {
    std::cerr << "spinbolt: no display to open a window on. Set DISPLAY, or play a script "
                 "without a window: spinbolt --headless --script FILE\n";
    return 1;
  }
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
    // The enclosing block ends the renderer's life before SDL_DestroyWindow, since it draws to
    // that window.
    engine::FrameRenderer renderer(engine::SdlBackend::ForWindow(window));
    auto* backend = dynamic_cast<engine::SdlBackend*>(renderer.backend());
    WindowInput input(window, backend);
    bool firstFrame = true;
    auto present = [&] {
      renderer.Render(session.scene());
      // The exchange yields true once, so only the first picture goes on to log the time since the
      // start.
      if (!std::exchange(firstFrame, false)) return;
      const auto spent = std::chrono::steady_clock::now() - options.startedAt;
      engine::Log::Info(
          "first frame drawn " +
          std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count()) +
          " ms after start");
    };

    if (!options.script.empty()) {
      std::ifstream file(options.script);
      // A "-" means standard input, so failing to open a file of that name is no error.
      if (!file && options.script != "-") {
        engine::Log::Error("cannot read the script " + options.script);
        status = 2;
      } else {
        SessionHost host(session, present,
                         [&](engine::Vec2) { return renderer.Capture(session.scene()); });
        ScriptDriver driver(host, std::cout);
        status = driver.Run(options.script == "-" ? std::cin : file);
      }
    } else {
      uint64_t last = SDL_GetPerformanceCounter();
      const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
      // The first frame runs at once.
      double elapsed = FrameSteps::kFrameSeconds;
      while (input.Poll(session.scene().input(), session.hooks(), session.scene()) &&
             !engine::Platform::device().QuitRequested()) {
        const uint64_t now = SDL_GetPerformanceCounter();
        elapsed += static_cast<double>(now - last) / ticks;
        last = now;
        // The exchange hands over the time and zeroes it, so that no time is counted twice. When
        // no step was due, the picture would be the same and is not drawn.
        if (session.Advance(std::exchange(elapsed, 0)) > 0) present();
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
        // At a target of 50 a picture has 0.02 s; with 0.004 s owed and 0.006 s spent, about 0.01
        // s is left to sleep. The lower bound of 1 keeps a target of zero from dividing by zero.
        const double drawn = 1.0 / std::max(1, session.scene().time().targetFrameRate);
        const double wait = drawn - session.owedSeconds() - spent;
        if (wait > 0) SDL_Delay(static_cast<uint32_t>(wait * 1000));
      }
    }
  }
  SDL_DestroyWindow(window);
  return status;
}

}  // namespace app
