#pragma once
// The busy scene, described so that any 2D engine can build the same one:
// a 720 x 1280 portrait window, 1 m = 100 px, origin at the centre, gravity
// -9.81, a 0.02 s physics step with 8 velocity and 3 position iterations,
// frames of 0.01 s of game time whatever the clock says (a step every second
// frame), cleared to #1B2838 each frame.
//  - target: a kinematic circle, r = 1.6 m at (0, 2.2), turning 120 deg/s
//    counter-clockwise;
//  - stuck arrows: kinematic boxes 1.0 x 0.06 m pointing at the target's
//    centre, their centres 1.9 m from it, 55 at start on 6 degree slots
//    (0, 6, ... 324 degrees in the target's frame), at most 60; they turn
//    with the target (fixtures of its body, or children of it);
//  - coins: 10 kinematic sensors, r = 0.2 m, on a ring of 2.6 m every 36
//    degrees from 3 degrees, turning with the target;
//  - volleys: every 50 steps, the first on step 1, five dynamic bullets
//    (continuous collision) 1.0 x 0.06 m (density 1) pointing up at
//    x = -2.8, -1, 0, 1, 2.8 m, y = -4.5 m, launched by an impulse of
//    mass x 16 m/s upward. A shot that touches the target or a stuck arrow
//    (not a coin) becomes a stuck arrow while fewer than 60 are stuck, at the
//    contact angle: the angle, in the target's turning frame, of the line
//    from the target's centre to the shot's centre once the step that
//    touched is done. Else it is destroyed. One that rises above y = 6.9 m
//    is removed.
//  - decorations: 24 discs of 0.32 m (#6080C0 at 40 % opacity) under
//    everything else, disc i (0..23) starting at x = -3.45 + 0.3 i m,
//    y = 6.4 - (1.7 i mod 12.8) m and falling at 0.2 + 0.05 (i mod 4) m/s
//    of game time; below y = -6.6 m a disc goes back up by 13.2 m.
//  - labels: 20 white texts in DejaVu Sans at 24 px over everything: "label
//    1" to "label 19" with their top-left corners at (16, 56 + 62 (k - 1)) px
//    from the window's top-left, and "frame N" at (16, 12) px, N the frames
//    run so far, changing every frame.
// Over 2200 frames this gives 110 shots launched, 5 converted, 61 destroyed
// on a hit, 42 gone out of the top, 2 in flight and 60 stuck.
#include "engine/core/Scene.h"

namespace busy {

struct Tally {
  int launched = 0;
  int converted = 0;
  int destroyedOnHit = 0;
  int leftTop = 0;
  int inFlight = 0;
  int stuck = 0;
  long steps = 0;
  bool operator==(const Tally&) const = default;
};

// Every run: kWarmUpFrames untimed, then kMeasuredFrames timed.
inline constexpr int kWarmUpFrames = 200;
inline constexpr int kMeasuredFrames = 2000;
inline constexpr int kFrames = kWarmUpFrames + kMeasuredFrames;
inline constexpr double kFrameSeconds = 0.01;
inline constexpr float kStepSeconds = 0.02f;
// What kFrames frames must give.
inline constexpr Tally kExpected{110, 5, 61, 42, 2, 60, 1100};

// Builds the scene in `scene`, with sprites and labels when `drawn`;
// returns its tally, which lives as long as the scene.
const Tally& Build(engine::Scene& scene, bool drawn);

}  // namespace busy
