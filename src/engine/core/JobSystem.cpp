/*
 * Runs queued jobs on worker threads, on a thread that waits for them, or in Pump when there are
 * no workers. Whichever thread moves a job's stage from kQueued to kRunning owns it and runs its
 * steps through Advance. The system's mutex guards the queue, the failures and the stop flag,
 * while each job has its own mutex and condition for its waiters. Steps run with neither mutex
 * held, so a job may queue further jobs.
 */
#include "engine/core/JobSystem.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>

#include "engine/platform/Log.h"

namespace engine {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
constexpr int kMostWorkers = 4;  // phones have few cores, and the frame needs one
}  // namespace

struct Job::State {
  enum Stage { kQueued, kRunning, kDone };
  std::function<bool()> step;  // true once the job is done
  std::atomic<int> stage{kQueued};
  std::mutex mutex;
  std::condition_variable finished;
};

bool Job::done() const {
  return !state_ || state_->stage.load() == State::kDone;
}

// Runs the job here if nobody has claimed it, else sleeps until its owner finishes. A job must
// therefore not wait for itself: it is already claimed and would never wake.
void Job::Wait() const {
  if (!state_ || !system_ || system_->TryRun(*state_)) return;
  std::unique_lock<std::mutex> lock(state_->mutex);
  state_->finished.wait(lock, [&] { return state_->stage.load() == State::kDone; });
}

// One core is left to the main thread: 8 cores give 4 workers, 2 give 1. An unknown core count is
// reported as 0, and the clamp still gives 1.
JobSystem& JobSystem::Shared() {
  static JobSystem shared(
      kThreads
          ? std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostWorkers)
          : 0);
  return shared;
}

JobSystem::JobSystem(int workers) {
  for (int i = 0; kThreads && i < workers; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

JobSystem::~JobSystem() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex so that a worker about to sleep cannot miss the wake-up.
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

Job JobSystem::Run(std::function<void()> work) {
  return RunSteps([work = std::move(work)] {
    work();
    return true;
  });
}

Job JobSystem::RunSteps(std::function<bool()> step) {
  auto state = std::make_shared<Job::State>();
  state->step = std::move(step);
  ++unfinished_;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(state);
  }
  wake_.notify_one();
  return Job(std::move(state), this);
}

void JobSystem::RunAll(size_t count, const std::function<void(size_t)>& work) {
  std::vector<Job> jobs;
  jobs.reserve(count);
  // Capturing `work` by reference relies on the loop below, which waits for every job before the
  // reference ends.
  for (size_t i = 0; i < count; ++i) jobs.push_back(Run([&work, i] { work(i); }));
  for (const Job& job : jobs) job.Wait();
}

// The atomic exchange lets just one thread win. A job run by a waiter stays in the queue, and
// whoever pops it later fails here and drops it.
bool JobSystem::Claim(Job::State& state) {
  int queued = Job::State::kQueued;
  return state.stage.compare_exchange_strong(queued, Job::State::kRunning);
}

bool JobSystem::TryRun(Job::State& state) {
  if (!Claim(state)) return false;
  Advance(state, std::chrono::steady_clock::time_point::max());
  return true;
}

bool JobSystem::Advance(Job::State& state, std::chrono::steady_clock::time_point until) {
  std::string failure;
  try {
    bool done = false;
    while (!done) {
      done = state.step();
      // The clock is read only after an unfinished step, so each turn makes progress. With 2 ms
      // left and steps of 1.5 ms, two steps run and the turn ends at 3 ms.
      if (!done && std::chrono::steady_clock::now() >= until) return false;
    }
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "an unknown exception";
  }
  state.step = nullptr;  // what it captured goes now
  // Stored before the job counts as done, so a Pump that follows a Wait logs it.
  if (!failure.empty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    failures_.push_back(std::move(failure));
  }
  --unfinished_;
  {
    // Without this lock a waiter could test the stage, miss the notification and then sleep for
    // good.
    std::lock_guard<std::mutex> lock(state.mutex);
    state.stage = Job::State::kDone;
  }
  state.finished.notify_all();
  return true;
}

void JobSystem::WorkerLoop() {
  for (;;) {
    std::shared_ptr<Job::State> next;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    TryRun(*next);  // a waiter may have run it already
  }
}

void JobSystem::Pump(double budgetSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(budgetSeconds));
  // With workers this loop is skipped, and Pump only logs failures.
  while (threads_.empty() && Clock::now() < end) {
    std::shared_ptr<Job::State> next;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (queue_.empty()) break;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    if (!Claim(*next) || Advance(*next, end)) continue;
    // Unfinished when the budget ran out: it goes on first in the next frame.
    next->stage = Job::State::kQueued;
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_front(std::move(next));
  }
  std::vector<std::string> failures;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapped out so that logging happens without the lock, and each failure is logged once.
    failures.swap(failures_);
  }
  for (const auto& f : failures) Log::Write(LogKind::Exception, "Job: " + f);
}

}  // namespace engine
