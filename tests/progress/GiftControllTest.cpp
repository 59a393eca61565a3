// The menu's gift button over the wall clock: the countdown, readiness when
// the clock moves either way, the stored time and the gift itself.
#include "progress/GiftControll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/UIBuild.h"
#include "game/GameFixture.h"
#include "progress/PlayerStats.h"
#include "ui/UIManagerLang.h"

namespace {

// One hour in milliseconds, small enough for a float to hold exactly.
constexpr float kHourMs = 3'600'000;
const char* const kKey = "PlPref_lastGet";

// The current time as decimal text, the form in which the last gift's time is stored.
std::string NowText() {
  return std::to_string(engine::WallClock::NowTicks());
}

class GiftWorld : public ::testing::Test {
 protected:
  // Each test starts with an empty store. The clock offset is shared by the whole process, so the
  // destructor puts it back to 0 for the next test.
  GiftWorld() { engine::Platform::SetPrefs(engine::Preferences::OpenInMemory()); }
  ~GiftWorld() override { engine::WallClock::SetOffsetSeconds(0); }

  // The gift button with its pulse, labels and the language manager whose
  // entry 1 is the ready label on the countdown's text.
  void Build(float waitTime = kHourMs) {
    {
      engine::Scene::BuildScope scope(*scene);
      stats = &scene->CreateObject("Stats")->AddComponent<PlayerStats>();
      lang = &scene->CreateObject("Lang")->AddComponent<UIManagerLang>();
      auto canvas = engine::CreateCanvas(*scene, "Menu").object().ref();
      auto& button = engine::CreateButton(canvas, "GiftButton", "Gift");
      auto& pulse = button.object().AddComponent<engine::Animator>();
      pulse.AddState(engine::Clip("Indicate", 1).Loop());
      pulse.AddState(engine::Clip("Idle", 1).Loop());
      gift = &button.object().AddComponent<GiftControll>();
      gift->waitTime = waitTime;
      gift->TimerIndicator =
          engine::CreateText(canvas, "Timer", "scene text").ref<engine::UIText>();
      gift->coinIndicator = engine::CreateText(canvas, "Coins", "").ref<engine::UIText>();
      // The locals hide the members of the same name, hence this->.
      this->button = &button;
      this->pulse = &pulse;
    }
    // The position in translateList picks the text, so the list needs an entry 0 as filler for the
    // ready label to be entry 1.
    lang->DataObj.Texts.resize(2);
    lang->DataObj.Texts[1].texts["eng"] = "Take your gift!";
    lang->translateList = {{"Other", {}}, {"GiftReady", gift->TimerIndicator}};
  }

  // The program quits and starts again with the same store.
  void Restart() {
    // The old scene goes first, so that two never exist side by side. The component pointers are
    // stale until Build sets them again, while the store is left alone and carries the gift time
    // over.
    scene.reset();
    scene = std::make_unique<engine::Scene>(5);
    Build();
  }

  // Steps the scene only; tests move the wall clock separately through its offset.
  void Frame() { scene->Frame(0.01); }
  std::string Timer() const { return gift->TimerIndicator->text; }
  engine::Preferences& store() { return engine::Platform::prefs(); }

  std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>(5);
  PlayerStats* stats = nullptr;
  UIManagerLang* lang = nullptr;
  GiftControll* gift = nullptr;
  engine::Button* button = nullptr;
  engine::Animator* pulse = nullptr;
};

TEST(GiftCountdown, ShowsWholeHoursMinutesAndRoundedSeconds) {
  struct Case {
    float seconds;
    const char* shown;
  };
  for (const Case& c :
       {Case{3725.4f, "01:02:05"}, Case{3725.5f, "01:02:06"}, Case{59.6f, "00:01:00"},
        Case{3599.7f, "01:00:00"}, Case{0.4f, "00:00:00"}, Case{360000, "100:00:00"}}) {
    EXPECT_EQ(GiftControll::Countdown(c.seconds), c.shown) << c.seconds;
  }
}

TEST_F(GiftWorld, AFreshInstallIsPressableAndPulsesWithTheTimerUntouched) {
  Build();
  Frame();
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(pulse->currentState(), "Indicate");
  EXPECT_TRUE(pulse->IsPlaying());
  EXPECT_EQ(Timer(), "scene text");
}

TEST_F(GiftWorld, AStoredTimeCountsDownFromItOnTheLabel) {
  // Stored before Build, so the button finds it when it starts.
  store().SetString(kKey, NowText());
  // The 5.4 s round to 05 and leave up to 0.9 s of real time before the label would drop to 04.
  Build(3'725'400);  // 1 h 2 min 5.4 s
  Frame();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(pulse->currentState(), "Idle");
  EXPECT_EQ(Timer(), "01:02:05");
}

TEST_F(GiftWorld, TheGiftIsReadyOnceTheWaitHasPassedOnTheWallClock) {
  Build();
  gift->GetGift();
  Frame();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(Timer(), "01:00:00");
  EXPECT_EQ(pulse->currentState(), "Idle");

  // One second of the hour is left. The little real time spent in the test is rounded away, so the
  // label still shows 1.
  engine::WallClock::SetOffsetSeconds(3599);
  Frame();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(Timer(), "00:00:01");

  engine::WallClock::SetOffsetSeconds(3601);
  Frame();
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(Timer(), "Take your gift!") << "the ready label is language entry 1";
  Frame();
  // The button and label are checked in the frame that finds the wait over, the pulse one frame
  // later.
  EXPECT_EQ(pulse->currentState(), "Indicate");
}

TEST_F(GiftWorld, AClockSetBackBeforeTheLastGiftMakesItReadyAtOnce) {
  Build();
  gift->GetGift();
  Frame();
  ASSERT_FALSE(button->interactable());

  engine::WallClock::SetOffsetSeconds(-60);
  // Now lies a minute before the stored time. Ready accepts that at once, without a frame, so a
  // clock set back cannot lengthen the wait; the button follows in the next frame.
  EXPECT_TRUE(gift->Ready());
  Frame();
  EXPECT_TRUE(button->interactable());
}

// A damaged store must not crash the menu: the gift is simply ready.
class GiftBadStoredTime : public GiftWorld, public ::testing::WithParamInterface<std::string> {};

TEST_P(GiftBadStoredTime, CountsAsNoStoredTime) {
  store().SetString(kKey, GetParam());
  // Opened before Build, since the message may come as soon as the stored text is read.
  testing_world::LogCapture log;
  Build();
  Frame();
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(pulse->currentState(), "Indicate");
  EXPECT_TRUE(log.Has("GiftControll: the stored gift time " + engine::Log::Quoted(GetParam()) +
                      " is not a number; the gift is ready"));
  EXPECT_FALSE(store().HasKey(kKey)) << "mended to no gift taken yet";
}

// Text such as "12x", "-5" and " 42" would get through std::stoull, which skips leading spaces,
// takes a minus sign and stops at the first non-digit. The long row of nines does not fit in 64
// bits, and the last value tries a very long text.
INSTANTIATE_TEST_SUITE_P(Values, GiftBadStoredTime,
                         ::testing::Values<std::string>("", "soon", "12x", "-5", " 42",
                                                        "99999999999999999999999", "Zo\xc3(",
                                                        std::string(100000, '7')));

TEST_F(GiftWorld, AGiftAddsTwentyToThirtyNineCoinsShownWithAPlus) {
  Build();
  int gifts = 0, coinEvents = 0;
  gift->OnGetGiftEv.AddListener([&] { ++gifts; });
  stats->CoinEvent.AddListener([&] { ++coinEvents; });
  // Both start outside the possible range, so the first gift replaces them.
  int lowest = 1000, highest = 0;
  for (int i = 1; i <= 300; ++i) {
    const int before = stats->GetCurCoinsAmount();
    // Called again and again without waiting: GetGift does not check readiness itself, which is
    // left to the disabled button.
    gift->GetGift();
    const int amount = stats->GetCurCoinsAmount() - before;
    ASSERT_EQ(gift->coinIndicator->text, "+" + std::to_string(amount));
    lowest = std::min(lowest, amount);
    highest = std::max(highest, amount);
  }
  // With 300 draws from 20 amounts, both ends are all but certain to turn up, so the exact limits
  // can be checked.
  EXPECT_EQ(lowest, 20);
  EXPECT_EQ(highest, 39);
  EXPECT_EQ(gifts, 300);
  EXPECT_EQ(coinEvents, 300);
}

TEST_F(GiftWorld, TakingTheGiftStoresItsTimeAndTheWaitRunsOnAfterARestart) {
  Build();
  gift->GetGift();
  const std::string stored = store().GetString(kKey);
  EXPECT_EQ(stored, std::to_string(gift->lastGet));
  // GetGift disables the button itself, before any frame has run.
  EXPECT_FALSE(button->interactable());

  // Half the hour passes while the program is closed, so 3600 - 1800 = 1800 s remain, shown as
  // 00:30:00.
  engine::WallClock::SetOffsetSeconds(1800);
  Restart();
  EXPECT_EQ(gift->lastGet, std::stoull(stored));
  Frame();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(Timer(), "00:30:00");
}

}  // namespace
