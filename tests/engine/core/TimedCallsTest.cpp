/*
 * Checks calls that a component asks for by name and delay, and messages sent to an object by
 * name. Ticker puts its methods in an operation table and notes the game time of each call it
 * gets. The fixture steps the scene in frames of 0.01 s, so a delay turns into a number of frames,
 * and calls come due only while Frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Ticker : Component {
  std::vector<std::pair<std::string, double>> calls;
  void Ping() { calls.emplace_back("Ping", Time::Current().time); }
  void Pong() { calls.emplace_back("Pong", Time::Current().time); }
  void Add(int n) { calls.emplace_back("Add" + std::to_string(n), Time::Current().time); }
  // The table is built once and shared by all Tickers. Passing the base class's table along keeps
  // the inherited names reachable beside the three added here.
  const OperationTable& Operations() const override {
    static const OperationTable table = OperationTable::Of<Ticker>(
        {{"Ping", Op(&Ticker::Ping)}, {"Pong", Op(&Ticker::Pong)}, {"Add", Op(&Ticker::Add)}},
        &Component::Operations());
    return table;
  }
};

class TimedCallsTest : public ::testing::Test {
 protected:
  // The order of these members matters: the object is made in the scene, and the ticker on the
  // object.
  Scene scene;
  Ref<Object> object = scene.CreateObject("ticker");
  Ticker& ticker = object->AddComponent<Ticker>();

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(0.01);
  }
};

TEST_F(TimedCallsTest, FiresOnTheFrameItsScaledTimeIsReached) {
  ticker.Invoke("Ping", 0.05f);
  // Four frames reach 0.04 s, short of the 0.05 s asked for; the fifth frame makes the call.
  Run(4);
  EXPECT_TRUE(ticker.calls.empty());
  EXPECT_TRUE(ticker.IsInvoking("Ping"));
  Run(1);
  ASSERT_EQ(ticker.calls.size(), 1u);
  EXPECT_NEAR(ticker.calls[0].second, 0.05, 1e-6);
  EXPECT_FALSE(ticker.IsInvoking("Ping"));
}

TEST_F(TimedCallsTest, TimeScaleStretchesAndZeroStopsCallsAndFixedSteps) {
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto& counter = object->AddComponent<Counter>();
  ticker.Invoke("Ping", 0.04f);
  scene.time().timeScale = 0;
  // With a scale of zero no game time passes, so a hundred frames bring neither the call nor a
  // fixed step nearer.
  Run(100);
  EXPECT_TRUE(ticker.calls.empty());
  EXPECT_EQ(counter.steps, 0);
  scene.time().timeScale = 0.5f;
  // At half speed a frame is worth 0.005 s: seven give 0.035 s, and the eighth reaches 0.04 s,
  // which is also two fixed steps of 0.02 s.
  Run(7);
  EXPECT_TRUE(ticker.calls.empty());
  Run(1);  // 8 frames x 0.005 s
  EXPECT_EQ(ticker.calls.size(), 1u);
  EXPECT_EQ(counter.steps, 2);
}

TEST_F(TimedCallsTest, TheTimeToTheSoonestPendingCallOfANameIsKnown) {
  EXPECT_FALSE(scene.SecondsToCall(ticker, "Ping"));
  ticker.Invoke("Ping", 0.5f);
  ticker.Invoke("Ping", 0.2f);
  ticker.Invoke("Pong", 0.1f);
  Run(5);
  ASSERT_TRUE(scene.SecondsToCall(ticker, "Ping"));
  // After 0.05 s the call set for 0.2 s is 0.15 s away. At 0.25 s it has run, and the one set for
  // 0.5 s is next. Pong is due sooner than both but has another name.
  EXPECT_NEAR(*scene.SecondsToCall(ticker, "Ping"), 0.15, 1e-6);
  Run(20);
  EXPECT_NEAR(*scene.SecondsToCall(ticker, "Ping"), 0.25, 1e-6);
  Run(25);
  EXPECT_FALSE(scene.SecondsToCall(ticker, "Ping"));
}

TEST_F(TimedCallsTest, CancelByNameLeavesOthers) {
  ticker.Invoke("Ping", 0.02f);
  ticker.Invoke("Pong", 0.03f);
  ticker.CancelInvoke("Ping");
  Run(5);
  ASSERT_EQ(ticker.calls.size(), 1u);
  EXPECT_EQ(ticker.calls[0].first, "Pong");
}

TEST_F(TimedCallsTest, DueCallsRunInTimeOrder) {
  ticker.Invoke("Pong", 0.02f);
  ticker.Invoke("Ping", 0.01f);
  Run(3);
  ASSERT_EQ(ticker.calls.size(), 2u);
  EXPECT_EQ(ticker.calls[0].first, "Ping");
  EXPECT_EQ(ticker.calls[1].first, "Pong");
}

// A window frame can last 0.1 s: every call that falls due within it runs in
// time order, and calls due at the same time in the order they were made.
TEST_F(TimedCallsTest, CallsDueWithinOneLongFrameRunInTimeOrder) {
  ticker.Invoke("Pong", 0.08f);
  ticker.Invoke("Add", 0.05f);
  ticker.Invoke("Ping", 0.02f);
  ticker.Invoke("Pong", 0.05f);
  ticker.Invoke("Ping", 0.09f);
  scene.Frame(0.1);
  std::vector<std::string> order;
  for (const auto& call : ticker.calls) order.push_back(call.first);
  // Add is called without an argument and gets 0. It comes before the Pong that is also due at
  // 0.05 s because it was asked for first.
  EXPECT_EQ(order, (std::vector<std::string>{"Ping", "Add0", "Pong", "Pong", "Ping"}));
}

TEST_F(TimedCallsTest, UnknownNameIsLoggedAndNothingHappens) {
  std::vector<std::string> logged;
  Log::SetReceiver(
      [&](const std::string& text, const std::string&, LogKind) { logged.push_back(text); });
  ticker.Invoke("Nope", 0.01f);
  EXPECT_FALSE(ticker.IsInvoking("Nope"));
  EXPECT_FALSE(object->SendMessage("Nope"));
  // The receiver holds a reference to `logged`, so it has to be taken off before the test returns.
  Log::SetReceiver(nullptr);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0].find("Nope"), std::string::npos);
}

TEST_F(TimedCallsTest, CallsToADestroyedComponentAreDropped) {
  ticker.Invoke("Ping", 0.02f);
  scene.Destroy(object);
  Run(5);
  // The component goes with its object, so `ticker` must not be read from here on; the handle is
  // what can still be asked.
  EXPECT_FALSE(object);
}

TEST_F(TimedCallsTest, SendMessageReachesEveryAnsweringComponentWithItsArgument) {
  auto& second = object->AddComponent<Ticker>();
  EXPECT_TRUE(object->SendMessage("Add", 7));
  ASSERT_EQ(ticker.calls.size(), 1u);
  EXPECT_EQ(ticker.calls[0].first, "Add7");
  EXPECT_EQ(second.calls.size(), 1u);
}

}  // namespace
}  // namespace engine
