/*
 * Decides when a waiting routine may go on, and logs an exception that ends one instead of letting
 * it reach the frame.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A routine that throws ends; the frame goes on.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Write(LogKind::Exception, std::string("routine stopped: ") + e.what());
  } catch (...) {
    Log::Write(LogKind::Exception, "routine stopped by an unknown exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  // The wake time is absolute: a 0.5 second wait begun at 2.0 is over at the first Step with now
  // at 2.5 or later.
  wakeAt = Time::Current().time + w.seconds;
  return {};
}

void Routine::Step(double now) {
  if (done()) return;
  auto& p = handle_.promise();
  if (p.waitFrame) {
    p.waitFrame = false;
  } else if (p.until) {
    if (!p.until()) return;
    p.until = nullptr;
  } else if (now < p.wakeAt) {
    return;
  }
  handle_.resume();
}

}  // namespace engine
