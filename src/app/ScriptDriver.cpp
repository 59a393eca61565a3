/*
 * Reads a script line by line, drives the host with it and prints answers as JSON. RunLine splits
 * a line into words, passes the lines of a recorded run to the driver's one RunReplay, which keeps
 * its state between them, and carries out the other commands itself or through the host and the
 * widget commands. A command that fails returns false with a message, and Run then logs it with
 * the line's number and stops with status 2. Commands such as wait, frames and key play their
 * frames before they return, so the order of the lines is the order in game time.
 */
#include "app/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/WidgetCommands.h"
#include "engine/core/NumberText.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "services/RunRecorder.h"

namespace app {

// Everything from the first # on is dropped: "tap 10 20 # aim" gives three words. There is no
// quoting, so a file name with a space in it becomes two words. A blank or comment line gives an
// empty list, which callers must check before they use the first word.
std::vector<std::string> ScriptWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

namespace {

// The whole text must be a number from 0 up: "12.5", "+3", an empty text and a number too big for
// a long are refused by the parse, "-3" by the last comparison.
bool ParseCount(const std::string& text, long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= 0;
}

// A secret (the sign-in token) is shown only as being there.
nlohmann::json PrefsJson() {
  nlohmann::json all = nlohmann::json::object();
  for (const auto& entry : engine::Platform::prefs().All()) {
    if (engine::IsSecretKey(entry.first)) {
      all[entry.first] = "(secret)";
      continue;
    }
    // The visitor copies the value in its own type, so a stored number is printed as a JSON number
    // and not as text.
    std::visit([&](const auto& v) { all[entry.first] = v; }, entry.second);
  }
  return all;
}

// The false result lets a command set its message and return in one statement.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

constexpr double kFrameSeconds = 0.01;
// Longest a single `wait` or `frames` may run, in game time: a typo must not
// hang a run.
constexpr double kMaxWaitSeconds = 24 * 3600;
// 86400 seconds at 0.01 each make 8640000 frames.
constexpr long kMaxFrames = static_cast<long>(kMaxWaitSeconds / kFrameSeconds);
// A shot's picture drawn on a screen of another shape, in pixels each way.
constexpr long kLeastShotSide = 16, kMostShotSide = 4096;

}  // namespace

// Blank lines count toward the number, so that it matches the file. The output is flushed on both
// ways out; a quit ends the script with status 0, like its last line.
int ScriptDriver::Run(std::istream& script) {
  std::string line, error;
  for (int number = 1; std::getline(script, line); ++number) {
    if (!RunLine(line, error)) {
      engine::Log::Error("script line " + std::to_string(number) + ": " + error);
      out_.flush();
      return 2;
    }
    if (quit_) break;
  }
  out_.flush();
  return 0;
}

void ScriptDriver::Print(const nlohmann::json& line) {
  // Texts and stored values may hold bytes that are not UTF-8: they are
  // written replaced. Each line is flushed so that a reader sees it at once.
  out_ << engine::DumpJson(line) << std::endl;
}

void ScriptDriver::Frames(long count) {
  for (long i = 0; i < count; ++i) host_.RunFrame();
}

bool ScriptDriver::Advance(double seconds, std::string& error) {
  if (seconds < 0 || seconds > kMaxWaitSeconds) {
    return Fail(error, "wait needs seconds between 0 and 86400");
  }
  // Rounded to the nearest frame, so that a quotient just under a whole number does not lose one:
  // 0.25 s is 25 frames, and 0.004 s is none.
  Frames(std::lround(seconds / kFrameSeconds));
  return true;
}

bool ScriptDriver::Tap(const std::vector<std::string>& args, std::string& error) {
  // Used when tap stands alone; two numbers replace it, and a single one is refused.
  engine::Vec2 at = host_.DefaultTapPoint();
  if (args.size() == 3) {
    double x = 0, y = 0;
    if (!engine::ParseFiniteNumber(args[1], x) || !engine::ParseFiniteNumber(args[2], y)) {
      return Fail(error, "tap needs two numbers: tap X Y");
    }
    at = {static_cast<float>(x), static_cast<float>(y)};
  } else if (args.size() != 1) {
    return Fail(error, "tap takes no argument or two: tap [X Y]");
  }
  PointerTap(host_, at);
  return true;
}

bool ScriptDriver::Record(const std::string& file, std::string& error) {
  auto recorder = RunRecorder::instance;
  // No recorder and an empty recording are treated alike, so no empty file is written.
  const std::string recording = recorder ? recorder->Recording() : std::string();
  if (recording.empty()) return Fail(error, "record: no run has been played yet");
  std::ofstream out(file, std::ios::binary);
  // The flush brings out a write error, such as a full disk, that the stream's buffer would hide
  // until after success was reported.
  if (!(out << recording) || !out.flush()) return Fail(error, "record: cannot write " + file);
  return true;
}

bool ScriptDriver::RunLine(const std::string& line, std::string& error) {
  const auto args = ScriptWords(line);
  if (args.empty()) return true;
  const std::string& cmd = args[0];
  // Comes before the driver's own commands, so the first words of a recording are not free for new
  // ones. The raw line goes along because config needs its JSON unsplit.
  if (RunReplay::Handles(cmd)) return replay_.Run(args, line, error);
  const size_t n = args.size();
  // Checks the word count and sets the usage message in one go. The count includes the command
  // itself, so "wait 2" has two words.
  auto needs = [&](size_t count, const char* usage) {
    return n == count || Fail(error, std::string("usage: ") + usage);
  };
  double number = 0;
  long count = 0;

  if (cmd == "wait") {
    if (!needs(2, "wait SECONDS")) return false;
    if (!engine::ParseFiniteNumber(args[1], number))
      return Fail(error, "wait needs a number of seconds");
    return Advance(number, error);
  }
  if (cmd == "frames") {
    if (!needs(2, "frames N")) return false;
    // The same limit as for wait, in frames, so neither command can run longer than the other.
    if (!ParseCount(args[1], count) || count > kMaxFrames) {
      return Fail(error, "frames needs a whole number between 0 and " + std::to_string(kMaxFrames));
    }
    Frames(count);
    return true;
  }
  if (cmd == "tap") return Tap(args, error);
  if (cmd == "press") {
    if (!needs(2, "press NAME")) return false;
    return PressButton(host_, args[1], error);
  }
  if (cmd == "hold") {
    if (!needs(3, "hold NAME SECONDS")) return false;
    if (!engine::ParseFiniteNumber(args[2], number) || number < 0 || number > kMaxWaitSeconds) {
      return Fail(error, "hold needs a number of seconds");
    }
    return HoldWidget(host_, args[1], number, error);
  }
  if (cmd == "drag") {
    if (!needs(3, "drag NAME DX")) return false;
    if (!engine::ParseFiniteNumber(args[2], number))
      return Fail(error, "drag needs a distance in pixels");
    return DragScrollView(host_, args[1], static_cast<float>(number), error);
  }
  if (cmd == "select") {
    if (!needs(3, "select NAME INDEX")) return false;
    if (!ParseCount(args[2], count)) return Fail(error, "select needs an option index");
    return SelectOption(host_, args[1], static_cast<int>(count), error);
  }
  if (cmd == "key") {
    if (!needs(2, "key back") || args[1] != "back") return Fail(error, "usage: key back");
    // The flag is only seen by a frame, so one is run here and the key has done its work when the
    // command returns. In a recorded run the event sets the flag alone and leaves the frame to the
    // lines after it.
    host_.scene().input().backPressed = true;
    host_.RunFrame();
    return true;
  }
  if (cmd == "autoplay") {
    if (!needs(2, "autoplay on|off") || (args[1] != "on" && args[1] != "off")) {
      return Fail(error, "usage: autoplay on|off");
    }
    if (!host_.SetAutoplay(args[1] == "on")) return Fail(error, "this scene has no autoplayer");
    return true;
  }
  if (cmd == "state") {
    if (!needs(1, "state")) return false;
    Print(host_.State());
    return true;
  }
  if (cmd == "buttons") {
    if (!needs(1, "buttons")) return false;
    Print(ButtonNames(host_));
    return true;
  }
  if (cmd == "texts") {
    if (!needs(1, "texts")) return false;
    Print(TextContents(host_));
    return true;
  }
  if (cmd == "prefs") {
    if (!needs(1, "prefs")) return false;
    Print(PrefsJson());
    return true;
  }
  if (cmd == "shot") {
    if (n != 2 && n != 4) return Fail(error, "usage: shot FILE [WIDTH HEIGHT]");
    // Stays at its default when no size is given; only the four-word form fills it.
    engine::Vec2 size{};
    long width = 0, height = 0;
    if (n == 4) {
      // Both texts are parsed before the sides are compared, and both limits are included: 16 and
      // 4096 pass, 15 and 4097 do not.
      if (!ParseCount(args[2], width) || !ParseCount(args[3], height) || width < kLeastShotSide ||
          height < kLeastShotSide || width > kMostShotSide || height > kMostShotSide) {
        return Fail(error, "shot: WIDTH and HEIGHT are whole numbers of pixels from " +
                               std::to_string(kLeastShotSide) + " to " +
                               std::to_string(kMostShotSide));
      }
      size = {static_cast<float>(width), static_cast<float>(height)};
    }
    return host_.WriteShot(args[1], size, error);
  }
  if (cmd == "clock") {
    // The tests go in order: the word count makes args[1] exist, and its length makes a digit
    // after the plus possible. For "+60" the number is read from "60".
    if (!needs(2, "clock +SECONDS") || args[1].size() < 2 || args[1][0] != '+' ||
        !engine::ParseFiniteNumber(args[1].substr(1), number)) {
      return Fail(error, "usage: clock +SECONDS");
    }
    if (!host_.MoveWallClock(number)) {
      return Fail(error, "clock: the wall clock moves at most a hundred years from now");
    }
    return true;
  }
  if (cmd == "record") {
    if (!needs(2, "record FILE")) return false;
    return Record(args[1], error);
  }
  if (cmd == "quit") {
    if (!needs(1, "quit")) return false;
    // Only marks the end; Run leaves its loop once this line has succeeded, and later lines are
    // not read.
    quit_ = true;
    return true;
  }
  error = "unknown command \"" + cmd + "\"";
  return false;
}

}  // namespace app
