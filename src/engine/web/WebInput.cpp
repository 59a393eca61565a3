/*
 * Carries the page's queued events into the game's input once a frame. Each event is three floats:
 * a kind and a point, which the function given at construction maps to logical pixels. Apply
 * drains the queue in order, so later events override earlier positions.
 */
#include "engine/web/WebInput.h"

#include <array>

extern "C" {
// WebInput.js
void spinbolt_input_listen(const char* canvasSelector);
int spinbolt_input_take(float* events, int capacity);
}

namespace engine {

namespace {

// Event kinds as WebInput.js queues them, each with a point (x, y).
enum Kind { kPress = 1, kRelease = 2, kMove = 3, kSpace = 4, kBack = 5, kHidden = 6 };

}  // namespace

WebInput::WebInput(const std::string& canvasSelector, std::function<Vec2(Vec2)> toLogical)
    : toLogical_(std::move(toLogical)) {
  spinbolt_input_listen(canvasSelector.c_str());
}

PageEvents WebInput::Apply(Input& input, Vec2 tapPoint) {
  PageEvents page;
  // Runs before the queue is read, so a space press stays held for one whole frame.
  if (releaseSpace_) {
    input.pointerHeld = false;
    input.pointerReleased = true;
    releaseSpace_ = false;
  }
  std::array<float, 3 * 64> events{};
  int count = 0;
  // Repeats until the page has nothing left; the array has room for 64 events at a time.
  while ((count = spinbolt_input_take(events.data(), static_cast<int>(events.size()))) > 0) {
    for (int i = 0; i < count; ++i) {
      const int kind = static_cast<int>(events[3 * i]);
      const Vec2 at = toLogical_({events[3 * i + 1], events[3 * i + 2]});
      switch (kind) {
        case kPress:
          input.pointerPosition = at;
          input.pointerPressed = input.pointerHeld = true;
          break;
        case kRelease:
          input.pointerPosition = at;
          // pointerPressed stays set, so a quick tap that starts and ends between two frames still
          // shows as both pressed and released.
          input.pointerHeld = false;
          input.pointerReleased = true;
          break;
        case kMove:
          input.pointerPosition = at;
          break;
        case kSpace:
          // A pointer already down wins, or space would move it to tapPoint and release it a frame
          // later.
          if (input.pointerHeld) break;
          input.pointerPosition = tapPoint;
          input.pointerPressed = input.pointerHeld = true;
          releaseSpace_ = true;
          break;
        case kBack:
          input.backPressed = true;
          break;
        case kHidden:
          page.hidden = true;
          break;
        default:
          break;
      }
    }
  }
  return page;
}

}  // namespace engine
