#pragma once
// Real time as whole frames of game time. The window and the page hand in
// the seconds since their last drawn frame; the game runs as many whole
// frames of kFrameSeconds as that holds (to the nearest, the rest carried to
// the next), each a frame of its own: input, physics, updates, timed calls.
// So a run plays the same at 30, 60 or 100 frames a second, and the same as
// under the script driver, whose every command moves the game by whole frames.
namespace app {

class FrameSteps {
 public:
  static constexpr double kFrameSeconds = 0.01;
  // A stall (a dragged window, a page back from the background) counts as
  // this much at most, so that it never becomes a giant step.
  static constexpr double kLongestGap = 0.1;

  // How many frames to run for `realSeconds` more of real time.
  int Take(double realSeconds);
  // Real seconds handed in and not yet run (from minus half a frame to half a frame).
  double owed() const { return owed_; }

 private:
  double owed_ = 0;
};

}  // namespace app
