#pragma once
// Work beside the frame, on one code path for every target. On the desktop
// jobs run on a few worker threads. In a build without threads (the browser)
// there are no workers: the scene's Pump at the end of each frame runs queued
// jobs on the main thread within a small time budget, and waiting for a job
// runs it at once. Either way, waiting for a job that nobody has started runs
// it on the waiting thread.
//
// Long work that must not hold up a frame there is a job in steps: each Pump
// runs steps while its budget lasts, and the job goes on in later frames.
//
// A job must not touch the scene: it may run on any thread at any time. It
// owns what it captures. What a job throws is caught and logged on the main
// thread by the next Pump.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class JobSystem;

// A handle of one job; copies share the job.
class Job {
 public:
  Job() = default;
  bool done() const;
  // Returns once the job has run (at once for an empty handle).
  void Wait() const;

 private:
  friend class JobSystem;
  struct State;
  Job(std::shared_ptr<State> state, JobSystem* system)
      : state_(std::move(state)), system_(system) {}
  std::shared_ptr<State> state_;
  JobSystem* system_ = nullptr;
};

class JobSystem {
 public:
  // A few workers on the desktop, none in a build without threads.
  static JobSystem& Shared();
  // The workers a target without threads must do without (always 0 there).
  explicit JobSystem(int workers);
  // Lets each worker finish the job it runs; queued jobs are dropped.
  ~JobSystem();
  JobSystem(const JobSystem&) = delete;
  JobSystem& operator=(const JobSystem&) = delete;

  int workers() const { return static_cast<int>(threads_.size()); }
  // No job is queued or running.
  bool idle() const { return unfinished_.load() == 0; }

  Job Run(std::function<void()> work);
  // A job in steps: runs `step` until it returns true. A worker or a waiter
  // runs the steps back to back; without workers each Pump runs as many as
  // its budget allows. A step should be small (a millisecond or so).
  Job RunSteps(std::function<bool()> step);
  // Runs work(0) ... work(count - 1) as jobs, helping on this thread, and
  // returns when every one is done.
  void RunAll(size_t count, const std::function<void(size_t)>& work);
  // The main thread, once a frame: without workers, runs queued jobs and
  // steps until `budgetSeconds` are spent (a job or step that has begun runs
  // to its end, a job in steps goes on first in the next frame); logs what
  // failed.
  void Pump(double budgetSeconds);

 private:
  friend class Job;
  // Takes a queued job for this thread.
  static bool Claim(Job::State& state);
  // Runs the job on this thread unless another thread has taken it.
  bool TryRun(Job::State& state);
  // Runs the steps of a job this thread has taken until it is done (true)
  // or `until` has come (false: it is still this thread's to put back).
  bool Advance(Job::State& state, std::chrono::steady_clock::time_point until);
  void WorkerLoop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job::State>> queue_;
  std::vector<std::string> failures_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
  std::atomic<int> unfinished_{0};
};

}  // namespace engine
