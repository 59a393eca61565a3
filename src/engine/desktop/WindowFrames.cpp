/*
 * Runs the frame loop of a window: each pass gives `frame` the seconds since the previous one,
 * sleeps for what is left of the budget it returns, and ends when it returns none.
 */
#include "engine/desktop/WindowFrames.h"

#include <SDL.h>

#include <utility>

namespace engine {

void RunWindowFrames(double firstStep, const std::function<std::optional<double>(double)>& frame) {
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  double elapsed = firstStep;
  while (true) {
    const uint64_t now = SDL_GetPerformanceCounter();
    elapsed += static_cast<double>(now - last) / ticks;
    last = now;
    const std::optional<double> budget = frame(std::exchange(elapsed, 0));
    if (!budget) return;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
    // A budget of 0.016 s with 0.0055 s spent leaves 10.5 ms, cut to a delay of 10.
    if (*budget - spent > 0) SDL_Delay(static_cast<uint32_t>((*budget - spent) * 1000));
  }
}

}  // namespace engine
