#pragma once
// The desktop window's input: the mouse, touch, the space bar, Escape and the
// phone's back key, the window losing focus or closing. Each frame takes the
// window's events into the scene's input.
#include <functional>

#include "engine/core/Input.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;

namespace engine {

// What happened to the window itself since the last frame.
struct WindowEvents {
  bool closed = false;     // the player closed it
  bool focusLost = false;  // another window came to the front
};

class WindowInput {
 public:
  // `toLogical` maps a point of the window to logical pixels.
  WindowInput(SDL_Window* window, std::function<Vec2(Vec2)> toLogical);

  // Moves the window's events into `input`: mouse and touch press, move and
  // release; the space bar presses at `tapPoint` and lets go at the next
  // frame; Escape and the back key are the back key.
  WindowEvents Apply(Input& input, Vec2 tapPoint);

 private:
  Vec2 Finger(const SDL_TouchFingerEvent& finger) const;

  SDL_Window* window_;
  std::function<Vec2(Vec2)> toLogical_;
  bool releaseSpace_ = false;
};

}  // namespace engine
