// Jobs beside the frame: on workers, or on the main thread in a build
// without threads, where the frame's budget and waiting run them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/JobSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The parameter is the number of worker threads; 0 makes the waiting thread run the jobs itself.
class JobSystemTest : public ::testing::TestWithParam<int> {};

TEST_P(JobSystemTest, EveryJobRunsOnceAndWaitingSeesItsWork) {
  JobSystem jobs(GetParam());
  // Plain ints are enough because each job writes only its own slot and the slots are read after
  // Wait, which must make the worker's writes visible.
  std::vector<int> results(20, 0);
  std::vector<Job> handles;
  for (size_t i = 0; i < results.size(); ++i) {
    // i is captured by value since the loop moves on before the job runs. Adding instead of
    // assigning would expose a job that ran twice.
    handles.push_back(jobs.Run([&results, i] { results[i] += static_cast<int>(i) + 1; }));
  }
  for (const Job& job : handles) job.Wait();
  for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], static_cast<int>(i) + 1);
  for (const Job& job : handles) EXPECT_TRUE(job.done());

  std::vector<std::atomic<int>> runs(50);
  // RunAll returns only when every index has been run, so the counters can be read at once.
  jobs.RunAll(runs.size(), [&](size_t i) { ++runs[i]; });
  for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
  Job().Wait();  // an empty handle waits for nothing

  std::vector<int> steps;
  // A step returns true when the job is finished. Steps of one job never overlap, so the vector
  // needs no lock even with several workers.
  Job stepped = jobs.RunSteps([&steps] {
    steps.push_back(static_cast<int>(steps.size()));
    return steps.size() == 5;
  });
  stepped.Wait();
  EXPECT_TRUE(stepped.done());
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(WorkersOrNone, JobSystemTest, ::testing::Values(0, 3));

TEST(JobSystemWithoutThreads, JobsWaitForTheFramesBudgetOrForSomeoneWaiting) {
  JobSystem jobs(0);
  std::atomic<int> ran{0};
  const auto slow = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ++ran;
  };
  std::vector<Job> queued;
  // With no workers, Run only queues; the count must still be 0 afterwards.
  for (int i = 0; i < 6; ++i) queued.push_back(jobs.Run(slow));
  EXPECT_EQ(ran, 0) << "nothing runs behind the main thread's back";

  // The budget is checked between jobs, not within one. A job of at least 2 ms can be followed by
  // a second that begins before 3 ms, but six cannot fit.
  jobs.Pump(0.003);
  EXPECT_GE(ran, 1);
  EXPECT_LT(ran, 6) << "a frame spends its budget, not the whole queue";

  queued.back().Wait();  // the last one runs now, ahead of the others
  EXPECT_TRUE(queued.back().done());
  // At least two have run by now: one from the first Pump and the one just waited for.
  const int afterWait = ran;
  // Each Pump gets through at least one job, so ten are ample for those left.
  for (int frame = 0; frame < 10; ++frame) jobs.Pump(0.003);
  EXPECT_EQ(ran, 6);
  EXPECT_GT(afterWait, 1);
}

TEST(JobSystemWithoutThreads, AJobInStepsGoesOnOverFramesWithinEachFramesBudget) {
  JobSystem jobs(0);
  constexpr int kSteps = 20;
  std::vector<int> steps;
  Job stepped = jobs.RunSteps([&steps] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    steps.push_back(static_cast<int>(steps.size()));
    return steps.size() == kSteps;
  });
  bool after = false;
  // Queued behind the stepped job to show that an unfinished job keeps its place at the front
  // between frames.
  Job behind = jobs.Run([&after] { after = true; });

  jobs.Pump(0.003);
  // Each step takes a millisecond at least, so no more than three begin
  // within three milliseconds.
  EXPECT_GE(steps.size(), 1u);
  EXPECT_LE(steps.size(), 3u);
  EXPECT_FALSE(stepped.done());
  EXPECT_FALSE(after) << "the job under way goes on first";
  EXPECT_FALSE(jobs.idle());

  const size_t afterOneFrame = steps.size();
  jobs.Pump(0.003);
  EXPECT_GT(steps.size(), afterOneFrame);
  EXPECT_LE(steps.size(), afterOneFrame + 3);

  stepped.Wait();  // the rest at once
  EXPECT_TRUE(stepped.done());
  ASSERT_EQ(steps.size(), size_t(kSteps));
  for (int i = 0; i < kSteps; ++i) EXPECT_EQ(steps[i], i);
  // Waiting for one job does not run others that happen to be queued.
  EXPECT_FALSE(after);
  EXPECT_FALSE(jobs.idle()) << "one job is still queued";
  jobs.Pump(0.003);
  EXPECT_TRUE(after);
  EXPECT_TRUE(jobs.idle());
}

TEST(JobSystemFailures, AJobThatThrowsIsLoggedOnTheMainThreadAndCountsAsDone) {
  std::vector<std::string> lines;
  // Echoing is turned off to keep the expected failures out of the test output; it is restored
  // below along with the receiver, which refers to the local lines.
  Log::SetEchoToStderr(false);
  Log::SetReceiver([&](const std::string& text, const std::string&, LogKind kind) {
    if (kind == LogKind::Exception) lines.push_back(text);
  });
  {
    JobSystem jobs(2);
    Job failing = jobs.Run([] { throw std::runtime_error("the cut went wrong"); });
    failing.Wait();
    EXPECT_TRUE(failing.done());
    int steps = 0;
    // Returning false asks for another step, so only the exception can end this job. Wait has to
    // return all the same.
    Job failingStep = jobs.RunSteps([&steps]() -> bool {
      if (++steps == 2) throw std::runtime_error("the second step went wrong");
      return false;
    });
    failingStep.Wait();
    EXPECT_TRUE(failingStep.done());
    EXPECT_EQ(steps, 2) << "no step after the one that failed";
    EXPECT_TRUE(lines.empty()) << "logged by the main thread's pump, not by the worker";
    // The workers keep the failures until this call, which logs them in the order they occurred.
    jobs.Pump(0.001);
  }
  Log::SetReceiver(nullptr);
  Log::SetEchoToStderr(true);
  EXPECT_EQ(lines, (std::vector<std::string>{"Job: the cut went wrong",
                                             "Job: the second step went wrong"}));
}

TEST(JobSystemShutdown, QueuedJobsAreDroppedAndTheWorkersJoin) {
  // Declared outside the block so that it outlives the workers that increment it.
  std::atomic<int> ran{0};
  {
    JobSystem jobs(1);
    // Keeps the only worker busy for 20 ms, so the hundred jobs behind it are still queued when
    // the block ends and the destructor runs. Had the destructor drained the queue, ran would
    // reach 100.
    jobs.Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    for (int i = 0; i < 100; ++i) jobs.Run([&] { ++ran; });
  }
  EXPECT_LT(ran, 100);
}

}  // namespace
}  // namespace engine
