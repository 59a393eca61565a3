#pragma once
// Plays named states, each a clip, on its object and the object's children.
//
// - Play(name) restarts a state from its start. On a live animator (enabled,
//   on an active object) the pose at time 0 is applied and events at time 0
//   fire at once. Played before that (on an inactive object, in a template's
//   builder), the state is posed as the animator goes live and its first
//   events fire with the first Update.
// - Update advances by the scaled frame time: time scale 0 freezes the pose
//   (unless `unscaledTime` is set: an interface's motions go on while the
//   game's clock is held).
// - Events fire once each time the state's time passes them: on every pass of
//   a looping clip, and at the very end of a clip that does not loop, which
//   then holds its last frame and stops playing.
// - An event may deactivate or destroy the object, or play another state: the
//   rest of that frame's evaluation is dropped, nothing fires twice.
// - SetEnabled(false) pauses the animator where it is, SetEnabled(true)
//   resumes it. Activating the object (the first time and after every
//   deactivation) plays the default state, when there is one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator : public Component {
 public:
  // Adds (or replaces) a state named after the clip, or under its own name.
  void AddState(AnimationClip clip);
  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
  bool unscaledTime = false;

  // Played at every activation of the object; empty for none.
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
  const std::string& defaultState() const { return defaultState_; }

  // Restarts `name`; an unknown name is logged and changes nothing.
  void Play(std::string_view name);
  // Stops where it is; the pose stays.
  void Stop();

  bool IsPlaying() const { return playing_; }
  // The state last played (kept after it stopped or ended); empty before any.
  const std::string& currentState() const { return currentName_; }
  // Seconds since the current state started.
  double stateTime() const { return stateTime_; }
  // Passes completed plus the fraction of the current pass (a clip that does
  // not loop stays at 1 once it ended).
  float normalizedTime() const;

  // The local rotation the current state gives the object at `path`
  // `secondsAhead` of animation time from now, without changing anything or
  // firing events. When the animator does not advance (stopped, disabled,
  // inactive) or the state has no rotation track there, it is the object's
  // current local rotation; 0 when the path names no object.
  float PredictRotation(std::string_view path, float secondsAhead) const;

  // The object at `path` below this one ("" is this object), or empty.
  Ref<Object> FindTarget(std::string_view path) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  std::string_view TypeName() const override { return "Animator"; }

 private:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };

  const State* FindState(std::string_view name) const;
  // Sets up `name` from its start without evaluating it; false when unknown.
  bool Restart(std::string_view name);
  bool Advances() const;
  // Applies the pose at stateTime_, then fires the events passed since the last
  // evaluation.
  void Evaluate();
  // Both stop early when the object goes inactive or playback is taken over;
  // ApplyPose then returns false.
  bool ApplyPose(const AnimationClip& clip);
  void FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);

  std::vector<State> states_;
  std::string defaultState_;
  std::string currentName_;
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Ref<Object>> targets_;  // one per track of clip_
  double stateTime_ = 0;
  double evaluatedTo_ = 0;
  bool evaluatedStart_ = false;
  bool playing_ = false;
  bool playDefaultOnEnable_ = true;
  bool live_ = false;        // between OnEnable and OnDisable
  unsigned playSerial_ = 0;  // changes whenever playback is restarted or stopped
};

}  // namespace engine
