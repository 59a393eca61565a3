/*
 * Drains SDL's event queue once per call into the scene's input. Pointer positions pass through
 * toLogical_, while closing and focus loss go back to the caller as WindowEvents. Pressed,
 * released and back flags are only ever set here, never cleared. Between calls only releaseSpace_
 * is remembered.
 */
#include "engine/desktop/WindowInput.h"

#include <SDL.h>

#include <utility>

namespace engine {

namespace {

void Press(Input& input, Vec2 at) {
  input.pointerPosition = at;
  input.pointerPressed = input.pointerHeld = true;
}

void Release(Input& input, Vec2 at) {
  input.pointerPosition = at;
  input.pointerHeld = false;
  input.pointerReleased = true;
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window, std::function<Vec2(Vec2)> toLogical)
    : window_(window), toLogical_(std::move(toLogical)) {}

// SDL gives finger positions as fractions of the window, so 0.5 across a window 800 wide becomes
// 400 before the mapping.
Vec2 WindowInput::Finger(const SDL_TouchFingerEvent& f) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return toLogical_({f.x * static_cast<float>(w), f.y * static_cast<float>(h)});
}

WindowEvents WindowInput::Apply(Input& input, Vec2 tapPoint) {
  WindowEvents events;
  // Runs before polling, so a space press stays held from one call to the next.
  if (releaseSpace_) {
    input.pointerHeld = false;
    input.pointerReleased = true;
    releaseSpace_ = false;
  }
  auto mouse = [this](int x, int y) {
    return toLogical_({static_cast<float>(x), static_cast<float>(y)});
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.closed = true;
        return events;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also sends touches as mouse events under this id; the finger cases handle them, and
        // taking both would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Press(input, mouse(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Release(input, mouse(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.pointerPosition = mouse(e.motion.x, e.motion.y);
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
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
          // Space is ignored while the pointer is held, or it would move a running drag to
          // tapPoint and end it at the next call.
          input.backPressed = true;
        } else if (e.key.keysym.sym == SDLK_SPACE && !input.pointerHeld) {
          Press(input, tapPoint);
          releaseSpace_ = true;
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focusLost = true;
        break;
      default:
        break;
    }
  }
  return events;
}

}  // namespace engine
