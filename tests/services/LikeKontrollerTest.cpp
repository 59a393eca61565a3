/*
 * Checks when the rating prompt appears, counted in whole days from a start time kept in the
 * preferences. Each GameStart is one launch: it builds a new scene and runs one frame, in which
 * the controller decides whether to show the panel. Preferences and the clock offset outlive a
 * GameStart, so several launches in one test act as one player's history, with
 * WallClock::SetOffsetSeconds moving the days between them. The offset must therefore be set
 * before the launch it is meant for.
 */
#include "services/LikeKontroller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "services/ServicesTestSupport.h"

namespace {

using engine::WallClock;

constexpr const char* kEnable = "plPref_BannerEnable";
constexpr const char* kStart = "plPref_FStart";
constexpr const char* kNotYet = "Не прошло 3 - х дней";
constexpr double kDay = 86'400;
constexpr double kHour = 3'600;

// One start of the game: the prompt panel (inactive) with its animator, and
// the controller, started by the first frame.
struct GameStart {
  explicit GameStart(int daysToShow = 3) {
    Build(daysToShow);
    scene.Frame(0.01);
  }
  void Build(int daysToShow) {
    engine::Scene::BuildScope scope(scene);
    auto banner = scene.CreateObject("RateBanner");
    banner->SetActive(false);
    auto& animator = banner->AddComponent<engine::Animator>();
    // The clip switches its own object off at 0.3 s, so a closed prompt stays active until the
    // animation has played out.
    animator.AddState(engine::Clip("Out", 0.3f).Active("", {{0.3f, false}}));
    auto& like = scene.CreateObject("Rate")->AddComponent<LikeKontroller>();
    like.DayFromStartToShow = daysToShow;
    like.Banner = banner;
    like.BanerAnimator = animator.ref<engine::Animator>();
    controller = like.ref<LikeKontroller>();
    this->banner = banner;
  }
  bool shown() const { return banner->activeSelf(); }

  engine::Scene scene;
  engine::Ref<LikeKontroller> controller;
  engine::Ref<engine::Object> banner;
};

class LikeKontrollerTest : public ::testing::Test {
 protected:
  LikeKontrollerTest() {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    WallClock::SetOffsetSeconds(0);
  }
  // The offset is global, so it is put back here as well, or later tests would run with a shifted
  // clock.
  ~LikeKontrollerTest() override { WallClock::SetOffsetSeconds(0); }

  static int64_t StoredStart() { return std::stoll(engine::Platform::prefs().GetString(kStart)); }
  // The stored start is the moment of the call, give or take a second.
  static void ExpectStartStoredNow() {
    // The ticks are subtracted as integers and only the small difference becomes a double, which
    // could not hold every large tick count exactly.
    EXPECT_NEAR(static_cast<double>(StoredStart() - WallClock::NowTicks()), 0,
                static_cast<double>(WallClock::kTicksPerSecond));
  }
  bool LoggedDays() const { return log.AnyContains("DAys"); }

  services_testing::LogLines log;
};

TEST_F(LikeKontrollerTest, TheFirstStartStoresTheSwitchAndTheTimeAndShowsNothing) {
  GameStart start;
  EXPECT_EQ(engine::Platform::prefs().GetInt(kEnable, -1), 0);
  ExpectStartStoredNow();
  EXPECT_FALSE(start.shown());
  EXPECT_FALSE(LoggedDays());
}

struct DaysCase {
  const char* name;
  double later;  // seconds after the first start
  int daysToShow;
  const char* days;
  bool shown;
};

TEST_F(LikeKontrollerTest, ThePromptShowsOnceEnoughWholeDaysHavePassed) {
  // Part days are dropped toward zero: 2 days 23 hours is 2, an hour back is 0 and not -1, and 49
  // hours back is -2. The last case waits 5 days, yet its message still speaks of three.
  const DaysCase cases[] = {
      {"2 days 23 hours", 2 * kDay + 23 * kHour, 3, "DAys 2", false},
      {"3 days", 3 * kDay, 3, "DAys 3", true},
      {"the clock set back an hour", -kHour, 3, "DAys 0", false},
      {"the clock set back two days", -2 * kDay - kHour, 3, "DAys -2", false},
      {"a longer wait says three days all the same", 4 * kDay, 5, "DAys 4", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins as a fresh install, whose first launch stores the start time at offset
    // zero.
    engine::Platform::prefs().DeleteAll();
    WallClock::SetOffsetSeconds(0);
    { GameStart first; }
    WallClock::SetOffsetSeconds(c.later);
    log.lines.clear();
    GameStart later(c.daysToShow);
    EXPECT_EQ(later.shown(), c.shown);
    std::vector<std::string> expected{c.days};
    if (!c.shown) expected.push_back(kNotYet);
    EXPECT_EQ(log.lines, expected);
  }
}

TEST_F(LikeKontrollerTest, ClosingThePromptStartsTheWaitOverFromThatMoment) {
  { GameStart first; }
  WallClock::SetOffsetSeconds(3 * kDay);
  {
    GameStart due;
    ASSERT_TRUE(due.shown());
    due.controller->CloseBanner();
    EXPECT_EQ(due.controller->BanerAnimator->currentState(), "Out");
    ExpectStartStoredNow();
    // Forty frames make 0.4 s, enough for the 0.3 s clip to end and hide the panel.
    for (int i = 0; i < 40; ++i) due.scene.Frame(0.01);
    EXPECT_FALSE(due.shown());
  }
  // Day 4 is one day after the closing on day 3, so the count is 1. Counted from the first start
  // it would be 4 and the prompt would show.
  WallClock::SetOffsetSeconds(4 * kDay);
  log.lines.clear();
  GameStart dayLater;
  EXPECT_FALSE(dayLater.shown());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"DAys 1", kNotYet}));
}

TEST_F(LikeKontrollerTest, ADuePromptLeftUnansweredShowsAgainAndARatedOneNeverDoes) {
  { GameStart first; }
  // Showing the prompt does not move the stored start. Only an answer does something, so the next
  // launch finds it due again.
  WallClock::SetOffsetSeconds(3 * kDay);
  { EXPECT_TRUE(GameStart().shown()); }
  GameStart again;
  EXPECT_TRUE(again.shown());
  again.controller->DisableBanner();
  EXPECT_EQ(engine::Platform::prefs().GetInt(kEnable), 1);

  WallClock::SetOffsetSeconds(30 * kDay);
  log.lines.clear();
  GameStart rated;
  EXPECT_FALSE(rated.shown());
  // With the switch at 1 the days are not even logged, so the launch stops before any counting.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(LikeKontrollerTest, AStoredStartThatIsNotANumberIsTakenAsAFreshStart) {
  // Besides plain words these cover trailing letters, a leading space, a value too large for 64
  // bits, and two that fit in 64 bits but lie outside the clock's range. Hence either of two
  // messages is accepted below.
  for (const char* stored : {"soon", "", "12abc", "99999999999999999999999", " 42",
                             "-9223372036854775807", "9223372036854775807"}) {
    SCOPED_TRACE(std::string("\"") + stored + "\"");
    engine::Platform::prefs().DeleteAll();
    engine::Platform::prefs().SetString(kStart, stored);
    WallClock::SetOffsetSeconds(0);
    log.lines.clear();
    {
      GameStart start;
      EXPECT_FALSE(start.shown());
      EXPECT_TRUE(log.AnyContains("not a number") || log.AnyContains("no time the clock gives"));
      EXPECT_FALSE(LoggedDays());
      ExpectStartStoredNow();
    }
    // The bad value was replaced by a usable start time, so the wait runs its normal three days
    // from there.
    WallClock::SetOffsetSeconds(3 * kDay);
    EXPECT_TRUE(GameStart().shown());
  }
}

}  // namespace
