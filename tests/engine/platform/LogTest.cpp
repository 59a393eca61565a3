/*
 * Checks that a receiver which logs or throws leaves the log working for later lines.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStderr(false); }
  void TearDown() override {
    // The receivers capture the fixture, so they must be gone before it is.
    Log::SetReceiver({});
    Log::SetEchoToStderr(true);
  }
  std::vector<std::string> received;
};

TEST_F(LogTest, ReceiverLoggingFromInsideItselfDoesNotRecurse) {
  Log::SetReceiver([this](const std::string& text, const std::string&, LogKind) {
    received.push_back(text);
    // Handing this line to the receiver again would call it without end, so `received` holds the
    // outer lines only.
    Log::Warning("from inside");
  });
  Log::Info("one");
  Log::Info("two");
  EXPECT_EQ(received, (std::vector<std::string>{"one", "two"}));
}

TEST_F(LogTest, ThrowingReceiverDoesNotSilenceLaterLines) {
  Log::SetReceiver([this](const std::string& text, const std::string&, LogKind) {
    received.push_back(text);
    if (text == "boom") throw std::runtime_error("receiver failed");
  });
  EXPECT_THROW(Log::Error("boom"), std::runtime_error);
  // Arrives only if the throw also ended the log's "inside the receiver" state.
  Log::Info("after");
  EXPECT_EQ(received, (std::vector<std::string>{"boom", "after"}));
}

}  // namespace
}  // namespace engine
