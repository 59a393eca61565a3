#pragma once
// The desktop window's main loop: the counterpart of the browser's animation
// frames, paced by the clock instead of the screen.
#include <functional>
#include <optional>

namespace engine {

// Calls `frame` with the seconds since the last call (`firstStep` at first)
// until it returns nothing. What it returns is how long this frame may take
// in all; the loop sleeps for what the frame left of it.
void RunWindowFrames(double firstStep, const std::function<std::optional<double>(double)>& frame);

}  // namespace engine
