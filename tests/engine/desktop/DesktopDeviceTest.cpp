#include "engine/desktop/DesktopDevice.h"

#include <gtest/gtest.h>

#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

using testing::LogRecorder;
using testing::ScopedEnv;
using testing::ScratchDir;

// With no opener on PATH, the desktop's device shows that it went to the
// system's opener, where the headless one only notes the address.
TEST(DesktopDeviceTest, HandsWebAddressesToTheSystemsOpener) {
  ScratchDir empty;
  ScopedEnv path("PATH", empty.path().string());
  const std::string url = "https://a.example/page";

  LogRecorder desktopLog;
  DesktopDevice desktop;
  EXPECT_FALSE(desktop.OpenUrl(url));
  EXPECT_EQ(desktop.lastOpenedUrl(), url);
  EXPECT_TRUE(desktopLog.Contains(LogKind::Error, "xdg-open"));

  LogRecorder headlessLog;
  HeadlessDevice headless;
  EXPECT_FALSE(headless.OpenUrl(url));
  EXPECT_EQ(headless.lastOpenedUrl(), url);
  EXPECT_FALSE(headlessLog.Contains(LogKind::Error, "xdg-open"));
}

}  // namespace
}  // namespace engine
