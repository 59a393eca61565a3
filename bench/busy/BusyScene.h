#pragma once
// The busy scene, described so that any 2D engine can build the same one:
// a 720 x 1280 portrait canvas, 1 m = 100 px, origin at the centre, gravity
// -9.81, a 0.02 s physics step with 8 velocity and 3 position iterations,
// 10 ms frames.
//  - target: a kinematic circle, r = 1.6 m at (0, 2.2), turning 120 deg/s
//    counter-clockwise (an Animator turns it);
//  - stuck arrows: kinematic boxes 1.0 x 0.06 m pointing at the target's
//    centre, their centres 1.9 m from it, on 6 degree slots: 55 at start, at
//    most 60; children of the target, so they turn with it;
//  - coins: 10 kinematic sensors, r = 0.2 m, on a ring of 2.6 m every 36
//    degrees from 3 degrees, children of the target;
//  - volleys: every 50 steps, the first on step 1, five dynamic boxes
//    1.0 x 0.06 m (density 1) pointing up at x = -2.8, -1, 0, 1, 2.8 m,
//    y = -4.5 m, launched by an impulse of mass x 16 m/s upward. A shot that
//    touches the target or a stuck arrow becomes a stuck arrow on the next
//    free slot while fewer than 60 are stuck, else it is destroyed; one that
//    rises above y = 6.9 m is removed.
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

inline constexpr int kFrames = 2200;
inline constexpr double kFrameSeconds = 0.01;
inline constexpr float kStepSeconds = 0.02f;
// What kFrames frames must give.
inline constexpr Tally kExpected{110, 5, 61, 42, 2, 60, 1100};

// Builds the scene in `scene`, with sprites on every body when `drawn`;
// returns its tally, which lives as long as the scene.
const Tally& Build(engine::Scene& scene, bool drawn);

}  // namespace busy
