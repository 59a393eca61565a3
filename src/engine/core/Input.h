#pragma once
// What the player did this frame. The app (window or script driver) fills the
// raw events before the frame; the interface takes presses that land on it,
// and whatever it leaves is a gameplay tap.
#include "engine/core/Math.h"

namespace engine {

struct Input {
  // Raw state, in logical pixels of the 720 x 1280 screen (origin top-left).
  Vec2 pointerPosition;
  bool pointerHeld = false;
  bool pointerPressed = false;   // went down this frame
  bool pointerReleased = false;  // went up this frame
  bool backPressed = false;
  // Set by the interface when this frame's press landed on a widget or an open popup.
  bool pressTakenByInterface = false;

  // A press that the interface did not take: the game's "tap".
  bool TapThisFrame() const { return pointerPressed && !pressTakenByInterface; }
  bool BackKeyDown() const { return backPressed; }

  // Clears the one-frame edges after a frame has run.
  void EndFrame() {
    pointerPressed = pointerReleased = backPressed = pressTakenByInterface = false;
  }
};

}  // namespace engine
