#include "app/FrameSteps.h"

#include <algorithm>
#include <cmath>

namespace app {

int FrameSteps::Take(double realSeconds) {
  if (!(realSeconds > 0)) realSeconds = 0;  // a clock that went back, or no number
  owed_ += std::min(realSeconds, kLongestGap);
  const double frames = std::floor(owed_ / kFrameSeconds + 0.5);
  owed_ -= frames * kFrameSeconds;
  return static_cast<int>(frames);
}

}  // namespace app
