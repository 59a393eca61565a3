/*
 * Hands the browser a heap-allocated loop record and turns its millisecond timestamps into clamped
 * steps in seconds.
 */
#include "engine/web/AnimationFrames.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr double kLongestStep = 0.1;

struct Loop {
  std::function<void(double)> frame;
  double last = -1;  // milliseconds
};

EM_BOOL OnAnimationFrame(double now, void* user) {
  Loop& loop = *static_cast<Loop*>(user);
  // A negative `last` marks the first frame. A gap of 16 ms gives 0.016, one of 5 s gives 0.1.
  const double seconds = loop.last < 0 ? 0 : std::min(kLongestStep, (now - loop.last) / 1000);
  loop.last = now;
  // A frame that throws is logged and the loop carries on; the exception must not escape into the
  // browser's callback.
  try {
    loop.frame(seconds);
  } catch (const std::exception& error) {
    Log::Write(LogKind::Exception, std::string("frame: ") + error.what());
  }
  return EM_TRUE;
}

}  // namespace

void RunOnAnimationFrames(std::function<void(double seconds)> frame) {
  // Lives as long as the page: the browser holds on to it.
  auto* loop = new Loop{std::move(frame)};
  emscripten_request_animation_frame_loop(OnAnimationFrame, loop);
}

}  // namespace engine
