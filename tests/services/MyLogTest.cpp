/*
 * Checks the on-screen log from a message to the text in a widget. Each message written to
 * engine::Log becomes an entry in a queue that keeps the last thirty; the display text is put
 * together from the newest maxLines entries, long ones being cut at a word, and the widget copies
 * it at intervals. The queue and the display text are static, so entries from earlier tests can
 * still be there, and the tests set maxLines or write enough messages to push them out.
 */
#include "services/MyLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIText.h"

namespace {

using engine::LogKind;
using Strings = std::vector<std::string>;

constexpr double kFrame = 0.01;

struct TruncateCase {
  const char* name;
  std::string input;
  int length;
  std::string expected;
};

// The cut falls at the last space whose index is not above the length, so "abcd efgh" at 4 gives
// "abcd...". Without a usable space it falls at the length itself: " abcdef" at 3 is cut to " ab"
// and trimmed to "ab...". In the Cyrillic case the space at index 9 is found; counting the
// two-byte letters as bytes would stop inside the second word.
TEST(MyLogTruncateAtWordTest, CutsAtTheLastSpaceAtOrBeforeTheLengthAndTrims) {
  const TruncateCase cases[] = {
      {"shorter: unchanged", "\n [Log] : hello", 50, "\n [Log] : hello"},
      {"empty: unchanged", "", 50, ""},
      {"an entry of 80 characters",
       "\n [Log] : Arrow stuck in the target at angle 212 while the boss turned the other way "
       "round",
       50, "[Log] : Arrow stuck in the target at angle 212..."},
      {"60 letters without a space keep only the kind", "\n [Log] : " + std::string(60, 'a'), 50,
       "[Log] :..."},
      {"exactly the length is cut", "abcde", 5, "abcde..."},
      {"no space: cut at the length", "abcdefghij", 5, "abcde..."},
      {"a space right at the length", "abcd efgh", 4, "abcd..."},
      {"a space only at the start does not count", " abcdef", 3, "ab..."},
      {"Cyrillic is counted by letters", "Не прошло 3 - х дней", 10, "Не прошло..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MyLog::TruncateAtWord(c.input, c.length), c.expected);
  }
}

// A text widget with the on-screen log on it; standard error stays quiet.
class MyLogTest : public ::testing::Test {
 protected:
  MyLogTest() {
    engine::Log::SetEchoToStderr(false);
    engine::Scene::BuildScope scope(scene);
    auto& text =
        engine::CreateText(engine::CreateCanvas(scene, "LogCanvas").object().ref(), "LogText", "");
    auto& l = text.object().AddComponent<MyLog>();
    l.textft = text.ref<engine::UIText>();
    log = l.ref<MyLog>();
    widget = text.ref<engine::UIText>();
  }
  // A destructor's body runs before the members are destroyed, so the receiver is detached while
  // the scene and its log component still exist. The echo is global too and must be switched back
  // on for other tests.
  ~MyLogTest() override {
    engine::Log::SetReceiver({});
    engine::Log::SetEchoToStderr(true);
  }
  void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) scene.Frame(kFrame);
  }
  static Strings Queue() { return {MyLog::entries().begin(), MyLog::entries().end()}; }

  engine::Scene scene;
  engine::Ref<MyLog> log;
  engine::Ref<engine::UIText> widget;
};

TEST_F(MyLogTest, AMessageBecomesAnEntryAndTheDisplayShowsItCut) {
  // One entry kept: the display is that entry alone.
  log->maxLines = 1;
  engine::Log::Info("Posted");
  EXPECT_EQ(Queue(), (Strings{"\n [Log] : Posted"}));
  EXPECT_EQ(MyLog::displayText(), "\n [Log] : Posted\n");

  engine::Log::Error("Arrow stuck in the target at angle 212 while the boss turned the other way");
  // The entry was cut, so it also lost the leading line break and space that the short entry above
  // keeps.
  EXPECT_EQ(MyLog::displayText(), "[Error] : Arrow stuck in the target at angle 212...\n");
}

struct QueueCase {
  const char* name;
  int logs;
  bool exceptionLast;
  Strings tail;  // the last entries kept
};

// An exception adds its stack as a second entry, so 29 messages and one exception make 31 entries,
// just as 31 messages do. Either way one entry too many pushes out m1 and leaves m2 in front. The
// second case starts with the first one's thirty entries still queued, and its 31 new ones
// displace them all.
TEST_F(MyLogTest, OnlyTheLastThirtyEntriesAreKeptAndAnExceptionTakesTwo) {
  const QueueCase cases[] = {
      {"31 messages", 31, false, {"\n [Log] : m31"}},
      {"29 messages and an exception",
       29,
       true,
       {"\n [Log] : m29", "\n [Exception] : boom", "\nat Fire()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 1; i <= c.logs; ++i) engine::Log::Info("m" + std::to_string(i));
    if (c.exceptionLast) engine::Log::Write(LogKind::Exception, "boom", "at Fire()");
    const Strings kept = Queue();
    ASSERT_EQ(kept.size(), 30u);
    EXPECT_EQ(kept.front(), "\n [Log] : m2");
    EXPECT_EQ(Strings(kept.end() - static_cast<long>(c.tail.size()), kept.end()), c.tail);
    // The entries are short enough to stay uncut, so the display must be all thirty, each followed
    // by a line break.
    std::string shown;
    for (const auto& entry : kept) shown += entry + "\n";
    EXPECT_EQ(MyLog::displayText(), shown);
  }
}

TEST_F(MyLogTest, AnEntryWithTheUpperCaseWarningMarkKeepsItsPlaceButIsNotShown) {
  // The hidden entry still takes one of the two places, so only one line is shown and no older
  // entry moves up to fill the gap.
  log->maxLines = 2;
  engine::Log::Info("[WARNING] low on arrows");
  engine::Log::Warning("careful");
  EXPECT_EQ(Queue(), (Strings{"\n [Log] : [WARNING] low on arrows", "\n [Warning] : careful"}));
  EXPECT_EQ(MyLog::displayText(), "\n [Warning] : careful\n");
}

TEST_F(MyLogTest, AnInactiveLogReceivesNothingAndTheWidgetFollowsEveryThreeTenths) {
  log->maxLines = 1;
  engine::Log::Info("before");
  // The widget is still empty after 0.28 s and filled by 0.31 s, although the display text changes
  // as soon as the message is written.
  Advance(0.28);
  EXPECT_EQ(widget->text, "");
  Advance(0.03);
  EXPECT_EQ(widget->text, "\n [Log] : before\n");

  log->object().SetActive(false);
  engine::Log::Info("while away");
  log->object().SetActive(true);
  // The message written while the object was inactive is lost, not held back until it is active
  // again.
  EXPECT_EQ(Queue(), (Strings{"\n [Log] : before"}));

  // Reactivated, the widget is refreshed again.
  engine::Log::Info("back");
  Advance(0.31);
  EXPECT_EQ(widget->text, "\n [Log] : back\n");
}

}  // namespace
