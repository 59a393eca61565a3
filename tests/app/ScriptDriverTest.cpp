/*
 * Feeds short scripts to the driver over a headless demonstration session, then checks the
 * returned status, the JSON lines written and the effects left in the game, the preferences, the
 * wall clock and picture files. One driver, session and output stream serve a whole test, so a
 * second run goes on from the state of the first and adds to its output. Preferences and the clock
 * offset belong to the process rather than the fixture: the constructor installs fresh
 * preferences, and the test that moves the clock puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/DemoScene.h"
#include "app/desktop/Hosts.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Image.h"
#include "engine/ui/UIText.h"

namespace app {
namespace {

// The driver against the demonstration scene, headless.
class ScriptDriverTest : public ::testing::Test {
 protected:
  // The body runs once the members below are built. From then on scripts and tests share
  // preferences held in memory, a new set for each test.
  ScriptDriverTest() { engine::Platform::SetPrefs(engine::Preferences::OpenInMemory()); }

  int Run(const std::string& script) {
    std::istringstream in(script);
    return driver.Run(in);
  }
  // Parses all that `out` holds, one JSON value a line; a line that is not JSON throws and fails
  // the test.
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  // A fixed seed keeps the game's random choices the same from run to run.
  AppOptions options = [] {
    AppOptions o;
    o.seed = 5;
    return o;
  }();
  // The order of these members matters: each is built from ones above it, and they are destroyed
  // in reverse.
  GameSession session{options, std::make_unique<DemoScene>()};
  SessionHost host{session, {}, OffscreenCapture(session)};
  std::ostringstream out;
  ScriptDriver driver{host, out};
};

TEST_F(ScriptDriverTest, WaitAndFramesAdvanceGameTimeInHundredths) {
  // Comments and the blank line write nothing, so only the two states come out. Three frames of
  // 0.01 s take the time from 0.5 to 0.53.
  EXPECT_EQ(Run("# a comment\n\nwait 0.5\nstate\nframes 3   # trailing comment\nstate\n"), 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0]["time"].get<double>(), 0.5, 1e-9);
  EXPECT_NEAR(lines[1]["time"].get<double>(), 0.53, 1e-9);
}

TEST_F(ScriptDriverTest, TapsReachTheGameAndPressesReachButtons) {
  EXPECT_EQ(Run("tap\nwait 1\nstate\npress DemoResetButton\nstate\n"), 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["stuck"], 1);
  EXPECT_EQ(lines[1]["stuck"], 0);
}

TEST_F(ScriptDriverTest, ATapOnAButtonIsNoThrow) {
  // The point lies on the button. The wait is as long as the one after which a throw has stuck in
  // the test above, so 0 means nothing was thrown.
  EXPECT_EQ(Run("tap 360 1105\nwait 1\nstate\n"), 0);
  EXPECT_EQ(Lines()[0]["stuck"], 0);
}

TEST_F(ScriptDriverTest, ListsButtonsTextsAndPreferencesButNoSecret) {
  engine::Platform::prefs().SetInt("CoinsPlayer", 12);
  engine::Platform::prefs().SetString("online_token", "0123456789abcdef");
  EXPECT_EQ(Run("buttons\ntexts\nprefs\n"), 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], nlohmann::json::array({"DemoResetButton"}));
  // Index 3 follows the order in which the scene's texts are listed; a text added ahead of it
  // moves it.
  EXPECT_EQ(lines[1][3]["text"], "Нажми, чтобы бросить");
  EXPECT_EQ(lines[2]["CoinsPlayer"], 12);
  EXPECT_EQ(lines[2]["online_token"], "(secret)");
  // Searches the whole output, so the value may not slip out through the other commands either.
  EXPECT_EQ(out.str().find("0123456789abcdef"), std::string::npos);
}

TEST_F(ScriptDriverTest, BadLinesEndTheScriptWithStatusTwo) {
  // Unknown commands, missing, malformed or surplus arguments and names not in the scene come
  // first, then mostly figures out of range. 8640001 frames is one more than a day at 100 frames a
  // second.
  const char* bad[] = {"jump",
                       "wait",
                       "wait soon",
                       "frames -1",
                       "tap 10",
                       "press Missing",
                       "select Nope 1",
                       "drag Nope 10",
                       "hold Nope 1",
                       "key front",
                       "autoplay on",
                       "clock 5",
                       "shot",
                       "state now",
                       "frames 8640001",
                       "frames 99999999999",
                       "clock +1e300",
                       "clock +3.2e9",
                       "shot a.png 720",
                       "shot a.png 0 1280",
                       "shot a.png 720 1e9",
                       "shot a.png 720 1280 1"};
  for (const char* line : bad) {
    // The stream is shared by all the cases, so it is emptied before each one.
    out.str("");
    EXPECT_EQ(Run(std::string(line) + "\nstate\n"), 2) << line;
    EXPECT_TRUE(out.str().empty()) << line << ": the line after a bad one must not run";
  }
}

// Stored values and texts are bytes from outside: what is not UTF-8 is
// written replaced, and the line stays one JSON object.
TEST_F(ScriptDriverTest, BytesThatAreNotUtf8AreWrittenReplaced) {
  // The byte c3 opens a two-byte sequence that "(" cannot finish, and ff never occurs in UTF-8.
  // Each becomes one U+FFFD, and the "(" between them survives.
  const std::string broken = "Zo\xc3(\xff";
  engine::Platform::prefs().SetString("PlPref_lastGet", broken);
  engine::UIText* shown = nullptr;
  for (const auto& object : host.scene().objects()) {
    if (auto* text = object->GetComponent<engine::UIText>(); text && !shown) shown = text;
  }
  ASSERT_NE(shown, nullptr);
  shown->text = broken;
  EXPECT_EQ(Run("prefs\ntexts\n"), 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["PlPref_lastGet"], "Zo\uFFFD(\uFFFD");
  EXPECT_NE(lines[1].dump().find("Zo\uFFFD(\uFFFD"), std::string::npos);
}

TEST_F(ScriptDriverTest, QuitStopsBeforeTheRest) {
  // The unknown command at the end would give status 2 if anything after quit were still run.
  EXPECT_EQ(Run("state\nquit\nstate\njump\n"), 0);
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(ScriptDriverTest, ClockMovesTheWallClock) {
  const int64_t before = engine::WallClock::NowTicks();
  EXPECT_EQ(Run("clock +86400\n"), 0);
  // At least, not exactly, a day: real time also passes between the two readings.
  EXPECT_GE(engine::WallClock::NowTicks() - before, 86400 * engine::WallClock::kTicksPerSecond);
  // Steps that each fit may not add up to more than the clock holds.
  EXPECT_EQ(Run("clock +3155700000\n"), 2);
  // The refused step leaves the offset of the first one untouched.
  EXPECT_NEAR(engine::WallClock::offsetSeconds(), 86400, 1e-6);
  engine::WallClock::SetOffsetSeconds(0);
}

TEST_F(ScriptDriverTest, ShotWritesThePictureOfTheFrame) {
  const auto file = std::filesystem::temp_directory_path() / "spinbolt-driver-shot.png";
  // A picture left by an earlier run must not pass for this one.
  std::filesystem::remove(file);
  EXPECT_EQ(Run("wait 0.1\nshot " + file.string() + "\n"), 0);
  const engine::Image picture = engine::Image::LoadPng(file.string());
  EXPECT_EQ(picture.width(), 720);
  EXPECT_EQ(picture.height(), 1280);
}

// A phone of another shape: drawn at its size and laid out for it, and the
// run goes on laid out as it was.
TEST_F(ScriptDriverTest, AShotWithASizeDrawsOnAScreenOfThatShape) {
  const auto file = std::filesystem::temp_directory_path() / "spinbolt-driver-tall-shot.png";
  std::filesystem::remove(file);
  EXPECT_EQ(Run("wait 0.1\nshot " + file.string() + " 720 1560\n"), 0);
  const engine::Image picture = engine::Image::LoadPng(file.string());
  EXPECT_EQ(picture.width(), 720);
  EXPECT_EQ(picture.height(), 1560);
  // The top row is drawn, not a band of nothing.
  const uint8_t* corner = picture.PixelAt(360, 0);
  // The three channels must add up to more than 60, an average above 20 of 255, which black would
  // not reach.
  EXPECT_GT(corner[0] + corner[1] + corner[2], 3 * 20);
  // The size given to the shot holds for that picture only; afterwards the scene is back on the
  // default screen.
  EXPECT_EQ(host.scene().screen(), engine::ScreenShape{});
}

}  // namespace
}  // namespace app
