// Each run recorded, and played again: a run played at 30, 60 or 100 frames
// a second through the window's logic, with taps, presses, the back key, a
// pause, a lost level and a continue paid by an advertisement, records itself
// in the driver's form; the headless game plays the recording to the same
// state, and tells every kind of forged recording from a real one.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "app/HeadlessGame.h"
#include "app/Replay.h"
#include "app/ScriptDriver.h"
#include "app/SessionHost.h"
#include "common/SingletonObj.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIDriver.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "scene/SoundToggle.h"
#include "services/RunRecorder.h"
#include "ui/UIController.h"

namespace app {
namespace {

namespace rr = run_recording;
using Fault = RunReplay::Fault;

// A player at the window: every step is one drawn frame of `frameSeconds`.
class WindowPlayer {
 public:
  WindowPlayer(double frameSeconds, unsigned long long seed,
               const std::function<void(engine::Preferences&)>& stored = {})
      : world_("en", seed, true, stored), frameSeconds_(frameSeconds) {
    // Requests fail, but the advertisement that pays a continue can be pressed.
    static_cast<engine::HeadlessDevice&>(engine::Platform::device()).SetOffline(false);
  }

  GameSession& session() { return world_.session(); }
  engine::Scene& scene() { return world_.scene(); }
  GameController& game() { return *SingletonObj<GameController>::Instance(); }

  void Frame() { session().Advance(frameSeconds_); }
  void Play(double seconds) {
    for (double t = 0; t < seconds; t += frameSeconds_) Frame();
  }
  // A finger on the button, a drawn frame down and one up.
  void Press(const std::string& name) {
    EXPECT_EQ(engine::PressButton(scene(), name, [this] { Frame(); }), "") << name;
    Play(0.5);
  }
  void Autoplay(double seconds) {
    session().SetAutoplay(true);
    Play(seconds);
    session().SetAutoplay(false);
  }
  // Taps every drawn frame until an arrow strikes an arrow.
  void TapUntilLost() {
    const int losses = game().CountLose;
    for (int i = 0; i < 2000 && game().CountLose == losses; ++i) {
      scene().input().pointerPressed = true;
      Frame();
    }
    ASSERT_GT(game().CountLose, losses);
  }
  // A finger on the speaker in the field's corner, a drawn frame down and one up.
  void TapTheSpeaker() {
    auto camera = scene().FindObjectOfType<engine::Camera>();
    ASSERT_TRUE(camera);
    auto& input = scene().input();
    input.pointerPosition = camera->WorldToScreen(scene::kSoundTogglePosition);
    for (bool down : {true, false}) {
      input.pointerHeld = input.pointerPressed = down;
      input.pointerReleased = !down;
      Frame();
    }
  }
  bool PopupOpen(PopupBase::PopupType type) {
    auto ui = UIController::instance;
    return ui && ui->IsPopupOpen(type);
  }

 private:
  HeadlessGame world_;
  double frameSeconds_;
};

struct PlayedRun {
  std::string recording;
  std::string keptWithBest;  // what goes with the score the leaderboard keeps
  nlohmann::json state;
};

nlohmann::json WithoutClock(nlohmann::json state) {
  state.erase("time");  // the game's clock since it started: a replay starts its own
  return state;
}

// Everything a run meets that comes from outside the game, at the window.
PlayedRun PlayAtTheWindow(double frameSeconds) {
  WindowPlayer player(frameSeconds, 21);
  player.Play(1);
  player.Press("PlayButton");
  player.Autoplay(15);
  player.scene().input().backPressed = true;  // the back key in play holds it
  player.Play(1);
  if (player.PopupOpen(PopupBase::PopupType::PAUSE)) player.Press("ResumeButton");
  player.Autoplay(5);
  player.session().hooks().OnFocusLost(player.scene());  // sent to the background
  player.Play(2);
  EXPECT_TRUE(player.PopupOpen(PopupBase::PopupType::PAUSE));
  player.Press("ResumeButton");
  player.TapTheSpeaker();  // the sound off: the game draws no jingle at random any more
  player.Autoplay(5);
  player.TapUntilLost();
  player.Play(2);
  EXPECT_TRUE(player.PopupOpen(PopupBase::PopupType::SECONDCHANCE));
  player.Press("ContinueForAdsButton");
  player.Play(6);  // the advertisement watched to its end pays the continue
  EXPECT_FALSE(player.PopupOpen(PopupBase::PopupType::SECONDCHANCE));
  player.Autoplay(8);
  player.TapUntilLost();
  player.Play(2);
  PlayedRun run;
  run.state = player.session().State();
  run.recording = RunRecorder::instance->Recording();
  run.keptWithBest = RunRecorder::instance->RecordingFor(run.state["points"].get<int>());
  return run;
}

// The recording played as a script, in the headless game.
nlohmann::json StateAfterScript(const std::string& recording) {
  HeadlessGame world("en", 99, false);
  SessionHost host(world.session(), {});
  std::ostringstream out;
  ScriptDriver driver(host, out);
  std::istringstream script(recording + "state\n");
  EXPECT_EQ(driver.Run(script), 0);
  return nlohmann::json::parse(out.str(), nullptr, false);
}

TEST(RunRecording, ARunPlayedAtTheWindowReplaysToItsEndAtAnyFrameRate) {
  for (double fps : {30.0, 60.0, 100.0}) {
    SCOPED_TRACE(testing::Message() << fps << " frames a second");
    const PlayedRun run = PlayAtTheWindow(1 / fps);
    EXPECT_EQ(run.state["popups"], nlohmann::json::array({"SECONDCHANCE"}));
    EXPECT_EQ(run.state["sound"], false);
    for (const char* part :
         {"\nrun seed=", " tap\n", " press ResumeButton\n", " press SoundToggle\n", " away\n",
          " key back\n", " ad rewarded reward\n", "\nend "}) {
      EXPECT_NE(run.recording.find(part), std::string::npos) << part << " in\n" << run.recording;
    }
    const ReplayOutcome replayed = ReplayRecording(run.recording);
    EXPECT_TRUE(replayed.agrees) << replayed.reason;
    EXPECT_EQ(replayed.end, rr::RunEnd::Lost);
    EXPECT_EQ(replayed.points, run.state["points"]);
    EXPECT_EQ(WithoutClock(StateAfterScript(run.recording)), WithoutClock(run.state));
    // The second loss made a new best: its recording was kept with it.
    const ReplayOutcome kept = ReplayRecording(run.keptWithBest);
    EXPECT_TRUE(kept.agrees) << kept.reason;
    EXPECT_EQ(kept.points, run.state["points"]);
  }
}

// The moments that hold or move play after a win: each won level's last
// arrow holds the game for a few frames, taps land through that and through
// the coins' flight, a pause comes while the next target drops in, and the
// stage's boss falls into its popups. The run replays to the same end.
TEST(RunRecording, ARunTappedThroughItsWinsAndItsBeatenBossReplaysToItsEnd) {
  WindowPlayer player(1.0 / 30, 13);
  player.Play(1);
  player.Press("PlayButton");
  auto won = [&player] {
    auto level = player.game().level;
    return level && level->PushedBullets >= level->BulletAmount;
  };
  int moments = 0;
  player.session().SetAutoplay(true);
  for (int frame = 0; frame < 30 * 240 && player.game().curStageIndex < 1; ++frame) {
    player.Frame();
    if (!won() || player.game().isBossLevel || player.game().IsInvoking("StartGame")) continue;
    player.session().SetAutoplay(false);
    for (int tap = 0; tap < 45; ++tap) {  // 1.5 s: the hit-stop and the coins' flight
      player.scene().input().pointerPressed = true;
      player.Frame();
    }
    player.Play(2.6);  // the next target on its way
    player.Press("PauseButton");
    player.Press("ResumeButton");
    player.session().SetAutoplay(true);
    ++moments;
    player.Play(2);
  }
  ASSERT_EQ(player.game().curStageIndex, 1) << "the first stage's boss is beaten";
  // Through its popups, the built-in player answering them, into the next stage.
  for (int frame = 0; frame < 30 * 30 && !player.game().IsPlaing; ++frame) player.Frame();
  player.session().SetAutoplay(false);
  ASSERT_TRUE(player.game().IsPlaing);
  EXPECT_GE(moments, 4);
  player.TapUntilLost();
  player.Play(2);
  const nlohmann::json state = player.session().State();
  const std::string recording = RunRecorder::instance->Recording();
  const ReplayOutcome replayed = ReplayRecording(recording);
  EXPECT_TRUE(replayed.agrees) << replayed.reason;
  EXPECT_EQ(replayed.end, rr::RunEnd::Lost);
  EXPECT_EQ(replayed.points, state["points"]);
  EXPECT_EQ(WithoutClock(StateAfterScript(recording)), WithoutClock(state));
}

// Runs that begin otherwise than with Play: Continue from a saved stage, and
// Try again after a loss, where an interstitial holds the game (one is due at
// every chance).
TEST(RunRecording, RunsBegunByContinueOrTryAgainReplayToTheirEnd) {
  WindowPlayer player(1.0 / 60, 8, [](engine::Preferences& prefs) {
    prefs.SetInt("SaveLev", 2);
    prefs.SetString("config", R"({"ad":{"inter_delay":0}})");
  });
  player.Play(1);
  player.Press("ContinueButton");
  EXPECT_EQ(player.game().curStageIndex, 2);
  player.Autoplay(6);
  player.TapUntilLost();
  player.Play(7);  // the way to give the offer up shows
  player.Press("NoThanksButton");
  const std::string continued = RunRecorder::instance->Recording();
  player.Press("RestartButton");
  player.Play(2);
  player.Press("AdCloseButton");  // the interstitial of the restart
  player.Autoplay(6);
  player.TapUntilLost();
  player.Play(2);
  const std::string again = RunRecorder::instance->Recording();
  EXPECT_NE(continued.find(" start=continue "), std::string::npos) << continued;
  EXPECT_NE(again.find(" ad pause early\n"), std::string::npos) << again;
  EXPECT_EQ(again.find("AdCloseButton"), std::string::npos) << "the network's own screen";
  for (const std::string& recording : {continued, again}) {
    const ReplayOutcome outcome = ReplayRecording(recording);
    EXPECT_TRUE(outcome.agrees) << outcome.reason << "\n" << recording;
    EXPECT_EQ(outcome.end, rr::RunEnd::Lost);
  }
}

// A short real run, lost at the end: the one the forgeries start from.
class ForgedRecording : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WindowPlayer player(0.01, 5);
    player.Play(1);
    player.Press("PlayButton");
    player.Autoplay(20);
    player.TapUntilLost();
    player.Play(2);
    real = new std::string(RunRecorder::instance->Recording());
  }
  static void TearDownTestSuite() { delete real; }

  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    std::istringstream in(*real);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
  }
  // The recording with the first line that starts with `start` replaced.
  static std::string Edited(const std::string& start, const std::string& by) {
    auto lines = Lines();
    for (auto& line : lines) {
      if (line.rfind(start, 0) == 0) {
        line = by;
        break;
      }
    }
    return Joined(lines);
  }
  static std::vector<size_t> TapLines() {
    std::vector<size_t> taps;
    const auto lines = Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(" tap") != std::string::npos) taps.push_back(i);
    }
    return taps;
  }
  static long Gap(const std::string& line) { return std::stol(line.substr(1)); }
  static std::string WithGap(const std::string& line, long gap) {
    return "+" + std::to_string(gap) + line.substr(line.find(' '));
  }
  static std::string EndLine() { return Lines().back(); }

  static std::string* real;
};
std::string* ForgedRecording::real = nullptr;

TEST_F(ForgedRecording, TheRealRunAgrees) {
  const ReplayOutcome outcome = ReplayRecording(*real);
  EXPECT_TRUE(outcome.agrees) << outcome.reason;
  EXPECT_EQ(outcome.end, rr::RunEnd::Lost);
  EXPECT_GT(outcome.points, 0);
}

TEST_F(ForgedRecording, EachForgeryIsToldWithItsReason) {
  std::istringstream end(EndLine());
  std::string word, how;
  long frames = 0;
  int points = 0, coins = 0;
  end >> word >> frames >> how >> points >> coins;
  ASSERT_EQ(word, "end");
  auto ending = [&](const std::string& how, int points) {
    return "end " + std::to_string(frames) + " " + how + " " + std::to_string(points) + " " +
           std::to_string(coins);
  };

  std::string seedChanged = *real;
  const size_t seedAt = seedChanged.find("seed=") + 5;
  seedChanged[seedAt] = seedChanged[seedAt] == '1' ? '2' : '1';

  auto pressed = Lines();
  const size_t tap = TapLines().at(1);
  pressed[tap] = "+" + std::to_string(Gap(pressed[tap])) + " press NoSuchButton";
  const std::string build = Lines()[1];
  const std::string version = build.substr(0, build.rfind(' '));
  const std::string data = build.substr(build.rfind(' ') + 1);

  struct Case {
    const char* what;
    std::string recording;
    Fault fault;
  };
  const Case cases[] = {
      {"a score raised by one", Edited("end ", ending("lost", points + 1)), Fault::AnotherEnd},
      {"a loss told as a finished run", Edited("end ", ending("finished", points)),
       Fault::AnotherEnd},
      {"another seed", seedChanged, Fault::AnotherEnd},
      {"another version", Edited("build ", "build 0.0.9+000000000000 " + data),
       Fault::AnotherVersion},
      {"other data files", Edited("build ", version + " 0123456789abcdef"), Fault::AnotherVersion},
      {"ten times longer than a whole run",
       Edited("end ", "end 720000 lost " + std::to_string(points) + " " + std::to_string(coins)),
       Fault::TooLong},
      {"a press of a button that is not there", Joined(pressed), Fault::ImpossibleInput},
      {"cut short", real->substr(0, real->size() / 2), Fault::Malformed},
      {"a command that is no recording's", *real + "shot /tmp/x.png\n", Fault::Malformed},
      {"more than a recording may hold", std::string(rr::kMaxBytes + 1, '+'), Fault::TooLong},
  };
  for (const Case& c : cases) {
    const ReplayOutcome outcome = ReplayRecording(c.recording);
    EXPECT_FALSE(outcome.agrees) << c.what;
    EXPECT_EQ(RunReplay::Name(outcome.fault), RunReplay::Name(c.fault))
        << c.what << ": " << outcome.reason;
    EXPECT_FALSE(outcome.reason.empty()) << c.what;
  }
}

// A tap moved, or an arrow added with its point claimed, may still make a
// real run (a tap that lands well): then the replay agrees and reaches what it
// claims. Every other edit is told, as another end.
TEST_F(ForgedRecording, ATapMovedOrAnArrowAddedIsToldWhenTheRunGoesOtherwise) {
  const auto lines = Lines();
  std::istringstream end(lines.back());
  std::string word, how;
  long frames = 0;
  int points = 0, coins = 0;
  end >> word >> frames >> how >> points >> coins;
  struct Edit {
    const char* what;
    std::vector<std::string> lines;
  };
  std::vector<Edit> edits;
  for (size_t tap : TapLines()) {
    if (tap + 2 >= lines.size() || edits.size() >= 12) break;
    const long gap = Gap(lines[tap]), next = Gap(lines[tap + 1]);
    if (next < 8) continue;
    auto moved = lines;
    moved[tap] = WithGap(lines[tap], gap + 5);
    moved[tap + 1] = WithGap(lines[tap + 1], next - 5);
    edits.push_back({"a tap moved", moved});
    auto added = lines;
    added[tap + 1] = WithGap(lines[tap + 1], next - 2);
    added.insert(added.begin() + static_cast<long>(tap) + 1, "+2 tap");
    added.back() = "end " + std::to_string(frames) + " " + how + " " + std::to_string(points + 1) +
                   " " + std::to_string(coins);
    edits.push_back({"an arrow added", added});
  }
  int told = 0;
  for (const Edit& edit : edits) {
    const ReplayOutcome outcome = ReplayRecording(Joined(edit.lines));
    if (outcome.agrees) continue;
    ++told;
    EXPECT_EQ(outcome.fault, Fault::AnotherEnd) << edit.what << ": " << outcome.reason;
  }
  EXPECT_GE(told, 2) << "of " << edits.size() << " edits";
}

TEST_F(ForgedRecording, RandomBytesAreNoRecording) {
  std::mt19937 random(7);
  for (int i = 0; i < 20; ++i) {
    std::string bytes(static_cast<size_t>(random() % 400), '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    if (i % 2) bytes = "build " + bytes;  // garbage past a plausible start too
    const ReplayOutcome outcome = ReplayRecording(bytes);
    EXPECT_FALSE(outcome.agrees);
    EXPECT_NE(outcome.fault, Fault::None);
  }
}

}  // namespace
}  // namespace app
