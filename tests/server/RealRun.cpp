/*
 * Plays one seeded game in the test's process and gives its recording and totals to the tests that
 * report scores. The game is driven frame by frame: play is pressed, the built-in player shoots
 * for a while, then regular taps go on until the run is lost. The totals are read back from the
 * recording's end line, so they agree with what the server will read. EndLine and WithLine build
 * altered copies and leave the shared run as it was.
 */
#include "RealRun.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/GameScene.h"
#include "app/GameSession.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "services/RunRecorder.h"

namespace server_testing {

namespace {

constexpr unsigned long long kSeed = 7;
constexpr int kAutoplayFrames = 600;
constexpr int kFramesBetweenTaps = 4;

RealRun Play() {
  const bool echoed = engine::Log::EchoesToStderr();
  engine::Log::SetEchoToStderr(false);
  app::AppOptions options;
  options.seed = kSeed;
  options.offline = true;
  app::SetUpPlatform(options);
  // Preferences kept in memory start out the same each time, so nothing saved on the machine can
  // change the run.
  engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
  engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", 1);
  RealRun run;
  {
    app::GameSession session(options, std::make_unique<app::GameScene>());
    const auto frames = [&session](int count) {
      for (int i = 0; i < count; ++i) session.RunFrame();
    };
    frames(100);
    auto play = engine::FindButton(session.scene(), "PlayButton");
    EXPECT_TRUE(play);
    if (play) play->Click();
    frames(100);
    // The built-in player's shots, each at the moment it found safe: a run
    // played otherwise loses somewhere else.
    session.SetAutoplay(true);
    frames(kAutoplayFrames);
    session.SetAutoplay(false);
    // The built-in player may stop between two levels. Waiting until the game is playing again
    // keeps the taps from starting in that gap, and the limit keeps a stuck game from hanging the
    // test.
    for (int frame = 0; frame < 1000 && !session.State()["playing"].get<bool>(); ++frame) {
      session.RunFrame();  // the next level's start
    }
    for (int frame = 0; frame < 3000 && RunRecorder::EndNow() != run_recording::RunEnd::Lost;
         ++frame) {
      // Set on every frame: true on frames 0, 4, 8 and so on, and false between them, so that the
      // press does not stay held down.
      session.scene().input().pointerPressed = frame % kFramesBetweenTaps == 0;
      session.RunFrame();
    }
    frames(200);
    EXPECT_EQ(RunRecorder::EndNow(), run_recording::RunEnd::Lost);
    run.recording = RunRecorder::instance->Recording();
  }
  // The 5 skips the line break and "end ", so the stream starts at the frame count: "end 900 lost
  // 12 3" would give 900 frames, "lost", 12 points and 3 coins.
  std::istringstream end(run.recording.substr(run.recording.rfind("\nend ") + 5));
  std::string how;
  end >> run.frames >> how >> run.points >> run.coins;
  EXPECT_EQ(how, "lost") << run.recording;
  engine::Log::SetEchoToStderr(echoed);
  return run;
}

}  // namespace

const RealRun& ShortLostRun() {
  // Played at the first call and kept until the program ends, so the reference stays valid and the
  // cost is paid once per test program.
  static const RealRun run = Play();
  return run;
}

std::string RealRun::EndLine(long lasted, const std::string& end, int scored) const {
  return "end " + std::to_string(lasted) + " " + end + " " + std::to_string(scored) + " " +
         std::to_string(coins);
}

std::string WithLine(const std::string& recording, const std::string& start,
                     const std::string& line) {
  std::istringstream lines(recording);
  std::string edited;
  bool found = false;
  for (std::string each; std::getline(lines, each);) {
    // Only the first matching line is replaced, and a match counts only at the start of a line.
    // Each line is written back with a line break, even a last one that had none.
    const bool match = !found && each.rfind(start, 0) == 0;
    found = found || match;
    edited += (match ? line : each) + "\n";
  }
  // Without this check a start that matches nothing would return the recording unchanged, and a
  // test of a forgery would send the real run.
  EXPECT_TRUE(found) << "no line starts with " << start;
  return edited;
}

}  // namespace server_testing
