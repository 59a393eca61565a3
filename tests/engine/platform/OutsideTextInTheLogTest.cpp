// Text from outside the game (a server's status line, an address from the
// page's own address, a language code from the command line) reaches the
// log escaped: no byte of it can drive a terminal.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlatformTestSupport.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Http.h"

namespace engine {
namespace {

bool Printable(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

TEST(OutsideTextInTheLogTest, ControlBytesAreEscaped) {
  testing::LogRecorder log;
  const std::string status = StatusError(404, "HTTP/1.1 404 \x1b[2J\x1b[31mGone\r");
  EXPECT_EQ(status, "HTTP/1.1 404 \\x1b[2J\\x1b[31mGone\\x0d");
  EXPECT_EQ(StatusError(404, "HTTP/1.1 404 Not Found"), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(StatusError(502), "HTTP error 502");

  HttpClient offline;
  offline.Get("http://\x1b]0;title\x07.example/c");
  HeadlessDevice device;
  device.SetLanguageOverride("\x1b[31mde");
  ASSERT_GE(log.lines.size(), 2u);
  for (const auto& line : log.lines) EXPECT_TRUE(Printable(line.text)) << line.text;
}

}  // namespace
}  // namespace engine
