// Box2D's profiling timer, compiled out: the world's step reads the time a
// dozen times a step only to fill b2Profile, which we never read.
#include "box2d/b2_timer.h"

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
  return 0;
}
