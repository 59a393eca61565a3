#pragma once
// The browser's animation frames as the main loop: the page calls back once
// before each repaint while it is visible, and not at all while hidden.
#include <functional>

namespace engine {

// Runs `frame` on every animation frame from now on, for as long as the page
// lives, with the seconds since the last one (0 at first, at most 0.1: a
// page coming back from the background must not take one giant step).
void RunOnAnimationFrames(std::function<void(double seconds)> frame);

}  // namespace engine
