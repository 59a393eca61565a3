/*
 * Plays a recorded run one line at a time and checks the end it claims. Run picks a handler by the
 * line's first word: build, config and stored lines gather what the run starts from, the run line
 * makes a fresh game of it, event lines step the host to their frame and put in one input, and the
 * end line plays the remaining frames and compares how the run ended, its points and its coins.
 * The flags built_, started_ and ended_ enforce the order, while frame_ and lastEvent_ turn the
 * gaps between events into absolute frames. Failures go through Fail, which keeps the kind of
 * fault beside the message.
 */
#include "app/RunReplay.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <functional>

#include "common/SingletonObj.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIDriver.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "scene/GameData.h"
#include "services/ReplayAdNetwork.h"
#include "services/RunRecorder.h"
#include "services/ServerDataLoader.h"

namespace app {

namespace rr = run_recording;

namespace {

// Frames of the fresh game before the run starts: the menu is up, the
// advertisements asked for.
constexpr int kWarmUpFrames = 50;
// Where a recorded tap lands: off the screen, so that no widget takes it,
// as none took the player's.
constexpr engine::Vec2 kTapOffScreen{-1000, -1000};

// The whole text must be the number: from_chars stops at the first foreign character, so "12x"
// leaves ptr short of the end and is refused, as are an empty text and a leading plus or space. A
// number out of range may already be in `value` when this returns false, so callers must go by the
// result.
template <class Number>
bool ParseWhole(std::string_view text, Number& value, Number lowest, Number highest) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= lowest && value <= highest;
}

// The text after the first word of `line`, without the spaces around it.
std::string Rest(const std::string& line, std::string_view word) {
  // The word need not come first: in "+12 config {}" a search for config skips the gap as well and
  // leaves "{}".
  const size_t at = line.find(word);
  if (at == std::string::npos) return {};
  const size_t from = line.find_first_not_of(" \t", at + word.size());
  if (from == std::string::npos) return {};
  const size_t to = line.find_last_not_of(" \t\r");
  return line.substr(from, to - from + 1);
}

// What a run line says about the state to start in. Only the seed and the start are required,
// which `seeded` and `startKnown` track; a field left out keeps its default here. An offer of -1
// means none, since 0 frames is a valid wait.
struct StartFields {
  uint64_t seed = 0;
  bool seeded = false;
  bool fromSave = false;
  bool startKnown = false;
  int losses = 0;
  long offer = -1;  // frames to a pending crossbow offer
  int phase = 0;
  rr::AdState ads[std::size(rr::kAdKinds)] = {};
};

bool ParseStart(const std::vector<std::string>& words, StartFields& f, std::string& why) {
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Only the first equals sign splits the word, so "a=b=c" is the key a with the value "b=c".
    // Both views point into `word`, which outlives them.
    const size_t eq = word.find('=');
    if (eq == std::string::npos) {
      why = "\"" + word + "\" is no field=value";
      return false;
    }
    const std::string_view key(word.data(), eq), value(word.data() + eq + 1, word.size() - eq - 1);
    bool ok = true;
    if (key == rr::kSeed) {
      ok = f.seeded = ParseWhole<uint64_t>(value, f.seed, 0, UINT64_MAX);
    } else if (key == rr::kStart) {
      f.fromSave = value == rr::kContinue;
      ok = f.startKnown = f.fromSave || value == rr::kNew;
    } else if (key == rr::kLosses) {
      ok = ParseWhole(value, f.losses, 0, 1 << 30);
    } else if (key == rr::kOffer) {
      // The word for none leaves the offer at -1, which Start takes as nothing pending.
      ok = value == rr::kNone || ParseWhole(value, f.offer, 0L, rr::kMaxFrames);
    } else if (key == rr::kPhase) {
      ok = ParseWhole(value, f.phase, 0, 1);
    } else if (const auto kind = rr::AdKindNamed(key)) {
      const auto state = rr::AdStateNamed(value);
      if (state) f.ads[static_cast<size_t>(*kind)] = *state;
      ok = state.has_value();
    } else {
      why = "no field \"" + std::string(key) + "\"";
      return false;
    }
    if (!ok) {
      why = "a field " + std::string(key) + " of \"" + std::string(value) + "\"";
      return false;
    }
  }
  if (!f.seeded || !f.startKnown) {
    why = "a run needs its seed and its start";
    return false;
  }
  return true;
}

// What a finger's click on `name` would reach: an active, interactable
// button of the interface, or a pointer handler on an active object of the
// world (the speaker's switch); nothing, with the reason, when there is neither.
std::function<void()> ClickOn(engine::Scene& scene, const std::string& name, std::string& why) {
  // The interface is searched first, and `why` keeps FindButton's reason if the world has no match
  // either. The click is carried out later, so the closure tests its handle again before it uses
  // it.
  if (auto button = engine::FindButton(scene, name, &why)) {
    return [button] {
      if (auto b = button) b->Click();
    };
  }
  for (const auto& object : scene.objects()) {
    // Names need not be unique: an object that is destroyed, inactive or without an enabled
    // handler is passed over and the search goes on to the next of that name.
    if (object->name != name || object->destroyed() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (!component->isActiveAndEnabled() ||
          !dynamic_cast<engine::PointerHandler*>(component.get())) {
        continue;
      }
      return [handler = engine::Ref<engine::Component>(component)] {
        if (auto* h = dynamic_cast<engine::PointerHandler*>(handler.get())) h->OnPointerClick({});
      };
    }
  }
  // An empty function converts to false, which is how the caller learns that nothing can be
  // clicked.
  return {};
}

// A plus and at least one digit, nothing else: "+0" and "+15" pass, "+" and "+1a" do not. The size
// of the number is left to Event, which refuses one that is out of range.
bool StartsEvent(std::string_view word) {
  return word.size() >= 2 && word[0] == '+' &&
         word.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

}  // namespace

std::string_view RunReplay::Name(Fault fault) {
  switch (fault) {
    case Fault::None:
      return "none";
    case Fault::AnotherVersion:
      return "another version";
    case Fault::Malformed:
      return "malformed";
    case Fault::ImpossibleInput:
      return "impossible input";
    case Fault::TooLong:
      return "too long";
    case Fault::AnotherEnd:
      return "another end";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler can warn
  // when a new fault has no name.
  return "?";
}

// Whatever passes here and is not matched by name in Run goes to Event, so a new keyword needs a
// branch in both places.
bool RunReplay::Handles(std::string_view word) {
  return word == rr::kBuild || word == rr::kConfig || word == rr::kStored || word == rr::kRun ||
         word == rr::kEnd || StartsEvent(word);
}

// The false result lets a caller record the fault, set the message and return in one statement.
bool RunReplay::Fail(Fault fault, std::string message, std::string& error) {
  fault_ = fault;
  error = std::move(message);
  return false;
}

bool RunReplay::Run(const std::vector<std::string>& words, const std::string& line,
                    std::string& error) {
  const std::string& word = words[0];
  // Checked before the dispatch, so that even a well-formed line after the end is refused.
  if (ended_) return Fail(Fault::Malformed, "the recording goes on after its end", error);
  if (word == rr::kBuild) return Build(words, error);
  if (word == rr::kConfig) return Config(line, error);
  if (word == rr::kStored) return Stored(words, error);
  if (word == rr::kRun) return Start(words, error);
  if (word == rr::kEnd) return End(words, error);
  return Event(words, line, error);
}

bool RunReplay::Build(const std::vector<std::string>& words, std::string& error) {
  if (words.size() != 3 || started_) {
    return Fail(Fault::Malformed, "usage: build VERSION DATA, before the run", error);
  }
  // The same inputs lead to the same run only with the same code and data, so both are compared
  // before a frame is played. built_ is set only when both match, and Start refuses to go on
  // without it.
  if (words[1] != rr::BuildName()) {
    return Fail(
        Fault::AnotherVersion,
        "another version: the run was played on " + words[1] + ", this is " + rr::BuildName(),
        error);
  }
  if (words[2] != scene::PlayDataHash()) {
    return Fail(Fault::AnotherVersion, "another version: the run was played with other data files",
                error);
  }
  built_ = true;
  return true;
}

bool RunReplay::Config(const std::string& line, std::string& error) {
  if (started_) return Fail(Fault::Malformed, "config comes before the run", error);
  // Taken from the raw line and not from its words, because JSON may hold spaces that the split
  // would lose. The text waits in config_ until Start stores it; a later config line replaces it,
  // and without one it stays an empty object.
  const auto document = rr::ConfigLine(Rest(line, rr::kConfig));
  if (!document) return Fail(Fault::Malformed, "config needs a JSON object", error);
  config_ = *document;
  return true;
}

bool RunReplay::Stored(const std::vector<std::string>& words, std::string& error) {
  if (started_) return Fail(Fault::Malformed, "stored values come before the run", error);
  // A second stored line replaces the first and does not add to it.
  prefs_.clear();
  for (size_t i = 1; i < words.size(); ++i) {
    const size_t eq = words[i].find('=');
    int value = 0;
    // Values are signed 32-bit numbers, so "a=-3" is accepted, while "a=" and "a=1.5" are refused.
    // They are only gathered here; Start writes them.
    if (eq == std::string::npos || !rr::PlainKey(std::string_view(words[i]).substr(0, eq)) ||
        !ParseWhole(std::string_view(words[i]).substr(eq + 1), value, INT32_MIN, INT32_MAX)) {
      return Fail(Fault::Malformed, "stored: \"" + words[i] + "\" is no key=number", error);
    }
    prefs_.emplace_back(words[i].substr(0, eq), value);
  }
  return true;
}

bool RunReplay::Start(const std::vector<std::string>& words, std::string& error) {
  if (!built_ || started_) {
    return Fail(Fault::Malformed, "a run needs its build line first, and comes once", error);
  }
  StartFields f;
  std::string why;
  if (!ParseStart(words, f, why)) return Fail(Fault::Malformed, "run: " + why, error);

  // The callback replaces the preferences with an empty store before it fills in the recorded
  // values, so nothing from an earlier game mixes with them.
  host_.StartOver(f.seed, [this] {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    auto& prefs = engine::Platform::prefs();
    for (const auto& [key, value] : prefs_) prefs.SetInt(key, value);
    prefs.SetString(ServerDataLoader::kConfigKey, config_);
    // What came from outside is in the recording: no request gets an answer,
    // and the game's question whether the internet is there is answered yes,
    // so that what the player could press then can be pressed now.
    engine::Platform::http().SetOffline(true);
    // Only a headless device has this switch; another kind is left as it is.
    if (auto* desktop = dynamic_cast<engine::HeadlessDevice*>(&engine::Platform::device())) {
      desktop->SetOffline(false);
    }
  });
  // Fetched after StartOver, so that it is the fresh game's scene and not the one before it.
  engine::Scene& scene = host_.scene();
  for (int i = 0; i < kWarmUpFrames; ++i) host_.RunFrame();
  // The phase is 0 or 1, so if the warm-up ends on the other one, a single extra frame is there to
  // bring it in step with the recording.
  if (RunRecorder::PhysicsPhase(scene) != f.phase) host_.RunFrame();

  GameController* game = SingletonObj<GameController>::Instance();
  auto recorder = RunRecorder::instance;
  if (!game || !recorder) return Fail(Fault::Malformed, "run: the game has no run to play", error);
  game->CountLose = f.losses;
  // The offer is counted in frames of a hundredth of a second: 250 frames become an Invoke after
  // 2.5 seconds. Zero still counts as pending, hence the comparison with >= 0.
  if (f.offer >= 0) {
    game->invokeStarted = true;
    game->Invoke("ShowAddCrossbow", static_cast<float>(f.offer) / 100);
  }
  // Restores each kind, those the run line did not name with their default state.
  if (auto network = scene.FindObjectOfType<ReplayAdNetwork>()) {
    for (rr::AdKind kind : rr::kAdKinds) network->Restore(kind, f.ads[static_cast<size_t>(kind)]);
  }
  // Must come before the start that is queued below, which is the run this seed is for.
  recorder->SetNextSeed(f.seed);
  const bool fromSave = f.fromSave;
  // Nothing starts yet: the callback waits for the next input step, which comes with the first
  // frame RunTo plays. The controller is looked up again there because the callback runs after
  // this method has returned.
  scene.AtNextInput([fromSave] {
    GameController* g = SingletonObj<GameController>::Instance();
    if (!g) return;
    fromSave ? g->StContinueGame() : g->StNewGame();
  });
  started_ = true;
  frame_ = lastEvent_ = 0;
  return true;
}

// The limit is checked before a frame is played, so an absurd claim costs no time.
bool RunReplay::RunTo(long frame, std::string& error) {
  if (frame > maxFrames_) {
    return Fail(Fault::TooLong,
                "too long: a run of " + std::to_string(frame) + " frames is longer than any run",
                error);
  }
  // From frame_ 7 to frame 10 this runs frames 7, 8 and 9. Frame 10 itself has not run, so input
  // the caller sets now is what that frame sees. A target already reached runs nothing.
  for (; frame_ < frame; ++frame_) host_.RunFrame();
  return true;
}

bool RunReplay::Event(const std::vector<std::string>& words, const std::string& line,
                      std::string& error) {
  if (!started_) return Fail(Fault::Malformed, "an event before the run", error);
  long gap = 0;
  if (words.size() < 2 ||
      !ParseWhole(std::string_view(words[0]).substr(1), gap, 0L, rr::kMaxFrames)) {
    return Fail(Fault::Malformed, "usage: +FRAMES EVENT", error);
  }
  // Gaps count from the last event: after one at frame 40, "+15" plays up to frame 55. A gap of 0
  // puts a second input into the same frame. lastEvent_ moves only once the frames have been
  // played.
  if (!RunTo(lastEvent_ + gap, error)) return false;
  lastEvent_ += gap;

  engine::Scene& scene = host_.scene();
  const std::string& what = words[1];
  const size_t n = words.size();
  if (what == rr::kTap && n == 2) {
    auto& input = scene.input();
    // Press and release fall in the same frame and the pointer is not held after it, which makes a
    // whole tap. Only the input is set here; the frame that uses it is played by the next event or
    // the end line.
    input.pointerPosition = kTapOffScreen;
    input.pointerPressed = input.pointerReleased = true;
    input.pointerHeld = false;
    return true;
  }
  if (what == rr::kPress && n == 3) {
    std::string why;
    // The button is looked up now, in the state the earlier frames left, though the click waits
    // for the next input step. A missing one is an impossible input and not malformed text, as the
    // line itself reads well.
    auto click = ClickOn(scene, words[2], why);
    if (!click) return Fail(Fault::ImpossibleInput, "impossible input: press " + why, error);
    scene.AtNextInput(std::move(click));
    return true;
  }
  // The back key is two words in a recording, so they are joined with one space to compare them
  // with the constant.
  if (n == 3 && what + " " + words[2] == rr::kBackKey) {
    scene.input().backPressed = true;
    return true;
  }
  if (what == rr::kAway && n == 2) {
    // Takes effect at once, not at the next input step.
    host_.FocusLost();
    return true;
  }
  if (what == rr::kConfig) {
    const auto document = rr::ConfigLine(Rest(line, rr::kConfig));
    if (!document) return Fail(Fault::Malformed, "config needs a JSON object", error);
    // Goes under the same key Start filled, so it replaces the run's first config from this frame
    // on.
    engine::Platform::prefs().SetString(ServerDataLoader::kConfigKey, *document);
    return true;
  }
  if (what == rr::kAd && n >= 3) {
    // The early mark is an optional last word, and `named` counts the words without it. With at
    // least three words, `named` is at least 2 and the index below stays in range.
    const bool early = words.back() == rr::kEarly;
    const size_t named = n - (early ? 1 : 0);
    const auto network = scene.FindObjectOfType<ReplayAdNetwork>();
    auto event = rr::AdEventNamed(words[named - 1]);
    // Pause and resume name no advertisement, so they have three words and are raised with Banner.
    // Other events have four, the kind before the event; an early one has five in all. A line that
    // does not fit falls through to the malformed case below.
    const bool held = event == rr::AdEvent::Pause || event == rr::AdEvent::Resume;
    const auto kind = held ? std::optional(rr::AdKind::Banner) : rr::AdKindNamed(words[2]);
    if (network && event && kind && named == (held ? 3u : 4u)) {
      network->Raise(*kind, *event, early);
      return true;
    }
  }
  return Fail(Fault::Malformed, "no event \"" + Rest(line, words[0]) + "\"", error);
}

bool RunReplay::End(const std::vector<std::string>& words, std::string& error) {
  long frames = 0;
  int points = 0, coins = 0;
  const auto claimed = words.size() == 5 ? rr::RunEndNamed(words[2]) : std::nullopt;
  if (!claimed || !ParseWhole(words[1], frames, 0L, LONG_MAX) ||
      !ParseWhole(words[3], points, 0, INT32_MAX) || !ParseWhole(words[4], coins, 0, INT32_MAX)) {
    return Fail(Fault::Malformed, "usage: end FRAMES playing|lost|finished|left POINTS COINS",
                error);
  }
  if (!started_) return Fail(Fault::Malformed, "an end before the run", error);
  // An event set at frame 55 is seen only when frame 55 runs, and that takes a total of at least
  // 56 frames. An end at 55 would leave the event unplayed.
  if (frames <= lastEvent_) {
    return Fail(Fault::Malformed, "the run ends before its last event has come", error);
  }
  if (!RunTo(frames, error)) return false;
  // Set before the comparison, as is ending_, so that a run with another end still counts as over
  // and the caller can report where it got to.
  ended_ = true;
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  ending_ =
      Ending{RunRecorder::EndNow(), stats ? stats->CurPoints : 0, stats ? stats->Coins : 0, frames};
  // All three must match; the same points with other coins is another end.
  if (ending_->end == *claimed && ending_->points == points && ending_->coins == coins) return true;
  return Fail(Fault::AnotherEnd,
              "another end: the run ends " + std::string(rr::Name(ending_->end)) + " with " +
                  std::to_string(ending_->points) + " points and " +
                  std::to_string(ending_->coins) + " coins, not " + words[2] + " with " + words[3] +
                  " and " + words[4],
              error);
}

}  // namespace app
