#pragma once
// One run of the program: the platform services set up from the command
// line, the scene with its hooks, and the frame step shared by the window and
// the headless driver.
#include <functional>
#include <memory>

#include "app/AppOptions.h"
#include "app/FrameSteps.h"
#include "app/SceneHooks.h"
#include "engine/core/Scene.h"

namespace app {

class GameSession {
 public:
  GameSession(const AppOptions& options, std::unique_ptr<SceneHooks> hooks);
  ~GameSession();

  engine::Scene& scene() { return *scene_; }
  // A fresh game in place of this one: the scene goes (what it writes going
  // is saved), then `between` runs (to set the services up anew), then
  // `hooks` build a new scene with `seed`.
  void StartOver(std::unique_ptr<SceneHooks> hooks, uint64_t seed,
                 const std::function<void()>& between);
  SceneHooks& hooks() { return *hooks_; }

  // One frame of FrameSteps::kFrameSeconds: requests, the autoplayer, the scene's frame.
  void RunFrame();
  // `realSeconds` more of real time, as whole frames (the input waiting goes
  // to the first); returns how many ran.
  int Advance(double realSeconds);
  // Real seconds handed to Advance and not yet run.
  double owedSeconds() const { return steps_.owed(); }
  void SetAutoplay(bool on) { autoplay_ = on; }
  bool autoplay() const { return autoplay_; }
  // The fields of `state`: the game's and the engine's.
  nlohmann::json State();

 private:
  std::unique_ptr<SceneHooks> hooks_;
  std::unique_ptr<engine::Scene> scene_;
  FrameSteps steps_;
  bool autoplay_ = false;
};

// The scene the options ask for: the game, or the demonstration with
// --demo; nothing when the game's data files are damaged (a broken run must
// not start).
std::unique_ptr<SceneHooks> ChooseScene(const AppOptions& options);

// Sets up the process-wide services every target shares (settings, wall
// clock, an offline HTTP client) from the options, once the target has
// installed its own preferences store, device and HTTP client.
void SetUpPlatform(const AppOptions& options);

}  // namespace app
