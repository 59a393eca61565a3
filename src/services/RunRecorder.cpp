/*
 * Builds the text of a run in memory from three parts: the head written by BeginRun, the event
 * lines, and an end line. The listeners joined in Awake and the Note methods feed Event, which
 * they call only while a run is open. Recording joins the parts at any moment, and KeepFor stores
 * such a copy under its score. Advertisement states are followed outside runs as well, because the
 * next head has to name them.
 */
#include "services/RunRecorder.h"

#include <charconv>
#include <cmath>

#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIClicks.h"
#include "engine/ui/UISystem.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "progress/PlayerStats.h"
#include "services/ServerDataLoader.h"
#include "services/StandInAdView.h"
#include "ui/UIController.h"

engine::Ref<RunRecorder> RunRecorder::instance;

namespace rr = run_recording;

namespace {

// Hears the frame's input once the interface has taken what it takes.
class RunInputs : public engine::SceneSystem {
 public:
  explicit RunInputs(engine::Scene&) {}
  void OnInput(engine::Scene& scene) override {
    if (auto r = recorder) r->NoteInput(scene.input());
  }
  engine::Ref<RunRecorder> recorder;
};

void AppendNumber(std::string& to, long long value) {
  // The longest value takes 20 characters with its sign. to_chars writes no terminator, so the
  // digits are appended by their range.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  to.append(digits, end);
}

// The stored configuration in one line; "{}" stands for none, or none usable,
// which the game reads alike.
std::string ConfigInForce() {
  auto& prefs = engine::Platform::prefs();
  if (!prefs.HasKey(ServerDataLoader::kConfigKey)) return "{}";
  return rr::ConfigLine(prefs.GetString(ServerDataLoader::kConfigKey)).value_or("{}");
}

// The network's own screens: what is pressed on them comes back as its outcomes.
bool OnAnAdvertisement(engine::Object& widget) {
  // Climbs from the widget through its parents, so a button at any depth under the advertisement's
  // view counts as part of it.
  for (engine::Object* o = &widget; o;) {
    if (o->GetComponent<StandInAdView>()) return true;
    auto parent = o->transform().parent();
    o = parent.get();
  }
  return false;
}

}  // namespace

void RunRecorder::Awake() {
  instance = ref<RunRecorder>();
  const auto self = ref<RunRecorder>();
  scene().System<engine::UISystem>();  // the interface takes its presses first
  scene().System<RunInputs>().recorder = self;
  scene().System<engine::UIClicks>().widgetClicked.AddListener(self, &RunRecorder::NoteClick);
  if (auto g = game) {
    g->OnRunStart.AddListener(self, &RunRecorder::BeginRun);
    g->OnRunOver.AddListener(self, &RunRecorder::EndRun);
    g->OnGameStart.AddListener(self, &RunRecorder::NoteConfig);
    g->OnGameOver.AddListener(self, &RunRecorder::NoteConfig);
  }
}

// The order decides when several hold: finished goes before lost, and an open pause counts only
// when neither does. A stage index equal to the stage count is past the last stage, so with 10
// stages index 10 is finished. Without an interface or a game, their conditions count as false.
rr::RunEnd RunRecorder::EndNow() {
  GameController* game = SingletonObj<GameController>::Instance();
  auto ui = UIController::instance;
  auto open = [&ui](PopupBase::PopupType type) { return ui && ui->IsPopupOpen(type); };
  if (open(PopupBase::PopupType::ENDGAME) || (game && game->curStageIndex >= game->StageCount())) {
    return rr::RunEnd::Finished;
  }
  auto level = game ? game->level : engine::Ref<LevelController>();
  if (open(PopupBase::PopupType::SECONDCHANCE) || (level && level->lost())) {
    return rr::RunEnd::Lost;
  }
  if (open(PopupBase::PopupType::PAUSE)) return rr::RunEnd::Left;
  return rr::RunEnd::Playing;
}

int RunRecorder::PhysicsPhase(const engine::Scene& scene) {
  // Rounded, not cut off: with a step of 0.01, a backlog summed to 0.0199 is two steps, where a
  // plain cast would give one.
  return static_cast<int>(std::lround(scene.fixedStepBacklog() / scene.time().physicsDeltaTime));
}

long RunRecorder::RunFrame() const {
  return scene().time().frameCount - startFrame_;
}

// Writes the gap since the last event, not the frame itself: events in frames 57, 57 and 98 of the
// run become +57, +0 and +41. A reader adds the gaps up, so lastEvent_ may move only when a line
// is really written.
void RunRecorder::Event(std::string_view what, bool early) {
  const long frame = RunFrame();
  if (frame >= rr::kMaxFrames) return;  // the end line tells how long the run went on
  events_ += '+';
  AppendNumber(events_, frame - lastEvent_);
  events_ += ' ';
  events_ += what;
  if (early) {
    events_ += ' ';
    events_ += rr::kEarly;
  }
  events_ += '\n';
  lastEvent_ = frame;
}

// Reads config_ and the advertisements' states as they stand, so BeginRun refreshes config_ before
// calling it.
std::string RunRecorder::StartLines(uint64_t seed) const {
  std::string lines = "# A run of Spinbolt: spinbolt --headless --script FILE plays it again.\n";
  lines += std::string(rr::kBuild) + " " + build + " " + data + "\n";
  lines += std::string(rr::kConfig) + " " + config_ + "\n";
  lines += rr::kStored;
  for (const auto& [key, value] : engine::Platform::prefs().All()) {
    const int* number = std::get_if<int>(&value);
    // Entries are parted by spaces and a key from its value by '=', so a key holding either would
    // break the line; such keys are left out, as are values that are not int.
    if (!number || !rr::PlainKey(key)) continue;
    lines += ' ' + key + '=';
    AppendNumber(lines, *number);
  }
  lines += '\n';

  GameController* g = game.get();
  const engine::Scene& s = scene();
  auto field = [&lines](std::string_view name, std::string_view value) {
    lines += ' ';
    lines += name;
    lines += '=';
    lines += value;
  };
  lines += rr::kRun;
  field(rr::kSeed, std::to_string(seed));
  field(rr::kStart, g && !g->playFromStart ? rr::kContinue : rr::kNew);
  field(rr::kLosses, std::to_string(g ? g->CountLose : 0));
  const auto offer = g ? s.SecondsToCall(*g, "ShowAddCrossbow") : std::nullopt;
  // Seconds become frames of 0.01 s: an offer due in 1.25 s is written as 125.
  field(rr::kOffer, offer ? std::to_string(std::lround(*offer * 100)) : std::string(rr::kNone));
  field(rr::kPhase, std::to_string(PhysicsPhase(s)));
  for (rr::AdKind kind : rr::kAdKinds) {
    field(rr::Name(kind), rr::Name(ads_[static_cast<size_t>(kind)]));
  }
  lines += '\n';
  return lines;
}

void RunRecorder::BeginRun() {
  auto& random = scene().random();
  // The source is seeded again even when the seed was drawn from it, so that what it gives from
  // here on follows from the recorded seed alone. A seed set beforehand serves one run and is then
  // forgotten.
  const uint64_t seed = nextSeed_ ? *nextSeed_ : random.NextSeed();
  nextSeed_.reset();
  random.Seed(seed);
  config_ = ConfigInForce();
  head_ = StartLines(seed);
  events_.clear();
  closedEnd_.clear();
  startFrame_ = scene().time().frameCount;
  startClickFrame_ = startFrame_;
  lastEvent_ = 0;
  open_ = true;
}

void RunRecorder::EndRun() {
  if (!open_) return;
  // The end line is fixed now, while the points, coins and open popups are still those of this
  // run; Recording uses this copy until the next run begins.
  closedEnd_ = EndLine();
  open_ = false;
}

// RunFrame counts from 0. If it gives 3 inside a frame, frames 0 to 3 belong to the run and the
// line says 4; between frames, frame 3 has not begun and the line says 3.
std::string RunRecorder::EndLine() const {
  // Inside a frame, that frame is the run's last; between frames, the one before.
  const long frames =
      RunFrame() + (scene().framePart() == engine::Scene::FramePart::Between ? 0 : 1);
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  std::string line(rr::kEnd);
  line += ' ';
  AppendNumber(line, frames);
  line += ' ';
  line += rr::Name(EndNow());
  line += ' ';
  AppendNumber(line, stats ? stats->CurPoints : 0);
  line += ' ';
  AppendNumber(line, stats ? stats->Coins : 0);
  line += '\n';
  return line;
}

// While the run is open its end line is made anew on each call and not stored, so asking does not
// disturb the recording. An empty head means that no run has begun yet.
std::string RunRecorder::Recording() const {
  if (head_.empty()) return {};
  return head_ + events_ + (open_ ? EndLine() : closedEnd_);
}

std::string RunRecorder::RecordingFor(int64_t score) const {
  // Searched from the newest, so of two recordings kept with the same score the later one is
  // given.
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
    if (it->first == score) return it->second;
  }
  return {};
}

void RunRecorder::KeepFor(int score) {
  if (!open_) return;
  kept_.emplace_back(score, Recording());
  // The fifth recording pushes out the oldest.
  if (kept_.size() > kKeptRecords) kept_.pop_front();
}

void RunRecorder::NoteInput(const engine::Input& input) {
  if (!open_) return;
  // A press the interface took is not a tap; if it clicks a widget, NoteClick records it.
  if (input.pointerPressed && !input.pressTakenByInterface) Event(rr::kTap);
  if (input.backPressed) Event(rr::kBackKey);
}

void RunRecorder::NoteClick(engine::Object& widget) {
  if (!open_) return;
  if (scene().time().frameCount == startClickFrame_) {
    // Only one click is dropped: with the field at -1, a second click in the same frame is
    // recorded.
    startClickFrame_ = -1;
    return;
  }
  if (OnAnAdvertisement(widget)) return;
  Event(std::string(rr::kPress) + " " + widget.name);
}

void RunRecorder::NoteAway() {
  if (open_) Event(rr::kAway);
}

void RunRecorder::NoteConfig() {
  if (!open_) return;
  std::string now = ConfigInForce();
  // Called at every game start and game over, but only a configuration that differs from the last
  // one written gets a line.
  if (now == config_) return;
  config_ = std::move(now);
  Event(std::string(rr::kConfig) + " " + config_);
}

void RunRecorder::NoteAdMade(rr::AdKind kind) {
  ads_[static_cast<size_t>(kind)] = rr::AdState::Loading;
}

void RunRecorder::NoteAd(rr::AdKind kind, rr::AdEvent event) {
  auto& state = ads_[static_cast<size_t>(kind)];
  // Kept up before the check for an open run, so an advertisement loaded between runs still stands
  // right in the next head.
  state = rr::StateAfter(event, state);
  if (!open_) return;
  // Anything outside the frame's late part, between frames included, is marked early: the replay
  // network raises those at once and leaves the others to its Update.
  const bool early = scene().framePart() != engine::Scene::FramePart::Late;
  Event(
      std::string(rr::kAd) + " " + std::string(rr::Name(kind)) + " " + std::string(rr::Name(event)),
      early);
}

void RunRecorder::NoteAdPause(bool paused) {
  if (!open_) return;
  const bool early = scene().framePart() != engine::Scene::FramePart::Late;
  // The line carries no kind, as holding and releasing the game belongs to the network and not to
  // one advertisement.
  const rr::AdEvent event = paused ? rr::AdEvent::Pause : rr::AdEvent::Resume;
  Event(std::string(rr::kAd) + " " + std::string(rr::Name(event)), early);
}
