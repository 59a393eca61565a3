/*
 * Runs ParseOptions over a table of clock offsets. Accepted ones give no exit code and reach the
 * options; refused ones give 2 and a message naming the option.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

std::optional<int> Parse(std::vector<std::string> args, AppOptions& options) {
  args.insert(args.begin(), "spinbolt");
  // Pointers are taken after the insert, which may move the strings; args must outlive the parse.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(AppOptionsTest, AClockOffsetBeyondWhatTheGameCanHoldIsRefused) {
  struct Case {
    const char* offset;
    std::optional<int> exit;
    double seconds;
  };
  // 3155760000 passes and one second more is refused, which pins the upper limit exactly.
  const Case cases[] = {
      {"259200", std::nullopt, 259200},
      {"-86400", std::nullopt, -86400},
      {"3155760000", std::nullopt, 3155760000},
      {"3155760001", 2, 0},
      {"1e300", 2, 0},
      {"-1e300", 2, 0},
      {"inf", 2, 0},
      {"nan", 2, 0},
      {"soon", 2, 0},
  };
  for (const Case& c : cases) {
    AppOptions options;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Parse({"--clock-offset", c.offset}, options), c.exit) << c.offset;
    const std::string said =
        testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    if (c.exit) {
      EXPECT_NE(said.find("--clock-offset"), std::string::npos) << said;
    } else {
      EXPECT_EQ(options.clockOffsetSeconds, c.seconds);
    }
  }
}

}  // namespace
}  // namespace app
