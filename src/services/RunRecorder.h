#pragma once
// Records each run in the form the script driver plays again
// (RunRecording.h): the state it began in, and every tap, press and back key
// and every outcome from outside with the frame it came in. A run begins with
// Play or Continue, or with a restart after a loss, and ends when it is lost
// for good, left from the pause or finished: at the game flow's next
// RestartLevel. A frame costs the recorder the few bytes of what happened in
// it; nothing is written anywhere unless asked.
//
// When the leaderboard keeps a best score, the run's recording up to that
// moment is kept with it: the social service's backend sends
// RecordingFor(score) beside the score it posts.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/RunRecording.h"

namespace engine {
struct Input;
class Object;
}  // namespace engine
class GameController;

class RunRecorder : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RunRecorder";
  std::string_view TypeName() const override { return kTypeName; }

  static engine::Ref<RunRecorder> instance;

  // Set by the scene: the build and data files its runs are played with
  // (RunRecording.h), and the game flow whose runs it records.
  std::string build, data;
  engine::Ref<GameController> game;

  void Awake() override;

  // The run in play, or the last one, up to now, ending in its "end" line;
  // empty before the first run.
  std::string Recording() const;
  // The recording kept with the best score `score`; empty when there is none.
  std::string RecordingFor(int64_t score) const;
  // The leaderboard keeps `score` as the best.
  void KeepFor(int score);

  // How the run stands now (the replay asks it too).
  static run_recording::RunEnd EndNow();
  // Physics steps since the last fixed step: a replay starts its run on the same.
  static int PhysicsPhase(const engine::Scene& scene);

  // The seed of the next run; otherwise one is drawn from the scene's random source.
  void SetNextSeed(uint64_t seed) { nextSeed_ = seed; }

  // What the scene and the network tell it of; events outside a run only
  // keep the advertisements' states.
  void NoteInput(const engine::Input& input);
  void NoteAway();
  void NoteAdMade(run_recording::AdKind kind);
  void NoteAd(run_recording::AdKind kind, run_recording::AdEvent event);
  void NoteAdPause(bool paused);

 private:
  static constexpr size_t kKeptRecords = 4;

  void BeginRun();
  void EndRun();
  void NoteClick(engine::Object& widget);
  void NoteConfig();
  // Appends "+GAP what" for the frame running now (or the next one, between frames).
  void Event(std::string_view what, bool early = false);
  long RunFrame() const;
  std::string EndLine() const;
  std::string StartLines(uint64_t seed) const;

  std::string head_, events_, closedEnd_;
  std::string config_;  // in force since the last config line
  std::deque<std::pair<int, std::string>> kept_;
  std::optional<uint64_t> nextSeed_;
  run_recording::AdState ads_[std::size(run_recording::kAdKinds)] = {};
  long startFrame_ = 0;
  long lastEvent_ = 0;
  long startClickFrame_ = -1;  // the click that began the run is the run's start, not its event
  bool open_ = false;
};
