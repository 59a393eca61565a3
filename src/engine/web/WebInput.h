#pragma once
// The page's input: the pointer (the mouse, or the first finger on a touch
// screen), the space bar and Escape, the browser's back (history), and the
// page going hidden. The page's listeners queue what happens between frames;
// each frame takes the queue into the scene's input.
#include <functional>
#include <string>

#include "engine/core/Input.h"

namespace engine {

// What happened to the page itself since the last frame.
struct PageEvents {
  bool hidden = false;  // the page went into the background
};

class WebInput {
 public:
  // `toLogical` maps a point of the canvas's drawing buffer to logical pixels.
  WebInput(const std::string& canvasSelector, std::function<Vec2(Vec2)> toLogical);

  // Moves the queued events into `input`: a press, a move and a release; the
  // space bar presses at `tapPoint` and lets go at the next frame; Escape
  // and the browser's back are the back key.
  PageEvents Apply(Input& input, Vec2 tapPoint);

 private:
  std::function<Vec2(Vec2)> toLogical_;
  bool releaseSpace_ = false;
};

}  // namespace engine
