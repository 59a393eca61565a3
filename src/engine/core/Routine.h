#pragma once
// Resumable routines (C++20 coroutines) that wait in game time:
//
//   Routine Blink() {
//     for (;;) { Toggle(); co_await WaitForSeconds{0.3f}; }
//   }
//   StartCoroutine(Blink(), "Blink");
//
// A routine runs until its first wait when it is started, then the scene
// resumes it once per frame when its wait is over.
//
// GCC 12 may destroy a temporary awaited in place twice when it owns
// resources: give a WaitUntil whose condition captures anything but plain
// values a name first (`WaitUntil done{...}; co_await done;`).
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

using RoutineId = uint64_t;

struct WaitForSeconds {
  float seconds;
};
struct WaitForNextFrame {};
struct WaitUntil {
  std::function<bool()> done;
};

class Routine {
 public:
  struct promise_type {
    double wakeAt = 0;  // scaled game time
    bool waitFrame = false;
    std::function<bool()> until;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForNextFrame) {
      waitFrame = true;
      return {};
    }
    std::suspend_always await_transform(WaitUntil w) {
      until = std::move(w.done);
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // Resumes when the wait is over; `now` is the scaled game clock.
  void Step(double now);

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace engine
