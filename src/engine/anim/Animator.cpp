/*
 * Moves a named clip's time forward, writes its tracks' values onto the target objects and sends
 * its events. Restart resets the playback state and resolves the targets; Evaluate then applies
 * the pose before it fires the events passed since the last evaluation. Setting an object active
 * or sending an event can call back into this animator, so both steps compare playSerial_ with the
 * value they began with and break off when it changed. The clip is held by shared pointer, so it
 * outlives a replacement made during such a call.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tint.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Frame times add up in float steps: an event or an end this close counts as reached.
constexpr double kTimeEpsilon = 1e-5;

void ApplyValue(Object& target, TrackProperty property, const TrackValue& v) {
  Transform& t = target.transform();
  switch (property) {
    case TrackProperty::LocalPosition:
      // Tracks hold only x and y, so the object's own z is carried over.
      t.localPosition = Vec3(v[0], v[1], t.localPosition.z);
      break;
    case TrackProperty::LocalRotation:
      t.localRotation = v[0];
      break;
    case TrackProperty::LocalScale:
      t.localScale = {v[0], v[1]};
      break;
    case TrackProperty::Color:
      for (const auto& c : target.components()) {
        if (auto* tintable = dynamic_cast<Tintable*>(c.get())) {
          tintable->SetTint({v[0], v[1], v[2], v[3]});
        }
      }
      break;
    case TrackProperty::Active:
      target.SetActive(v[0] >= 0.5f);
      break;
  }
}

}  // namespace

void Animator::AddState(AnimationClip clip) {
  // The name is copied out first because the next line moves the clip it lives in.
  std::string name = clip.name();
  AddState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
  if (!clip) {
    Log::Error("Animator: state \"" + name + "\" has no clip");
    return;
  }
  for (auto& s : states_) {
    if (s.name == name) {
      // A playback already running keeps the old clip through clip_; the new one takes effect at
      // the next Play.
      s.clip = std::move(clip);
      return;
    }
  }
  states_.push_back({std::move(name), std::move(clip)});
}

const Animator::State* Animator::FindState(std::string_view name) const {
  for (const auto& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// Walks one name at a time and takes the first child that matches; a missing child ends the walk
// with an empty result. Empty parts are skipped, so "Arm//Left" finds the same object as
// "Arm/Left".
Ref<Object> Animator::FindTarget(std::string_view path) const {
  Ref<Object> at = object().ref();
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    Ref<Object> next;
    for (const auto& child : at->transform().children()) {
      if (child->name == part) {
        next = child;
        break;
      }
    }
    at = next;
  }
  return at;
}

void Animator::Play(std::string_view name) {
  if (Restart(name) && live_) Evaluate();
}

bool Animator::Restart(std::string_view name) {
  const State* state = FindState(name);
  if (!state) {
    Log::Error("Animator on \"" + object().name + "\" has no state \"" + std::string(name) + "\"");
    return false;
  }
  // Tells an evaluation further up the call stack that its playback is over.
  ++playSerial_;
  currentName_ = state->name;
  clip_ = state->clip;
  stateTime_ = 0;
  evaluatedTo_ = 0;
  evaluatedStart_ = false;
  playing_ = true;
  // A state played before activation must not be replaced by the default state in OnEnable.
  playDefaultOnEnable_ = false;
  targets_.clear();
  for (const auto& track : clip_->tracks()) {
    // A missing target is stored as an empty reference, since ApplyPose pairs targets_ with the
    // tracks by index.
    targets_.push_back(FindTarget(track.path));
    if (!targets_.back()) {
      Log::Warning("Animator on \"" + object().name + "\": state \"" + currentName_ +
                   "\" animates \"" + track.path + "\", which is not there");
    }
  }
  return true;
}

void Animator::Stop() {
  ++playSerial_;
  playing_ = false;
}

float Animator::normalizedTime() const {
  if (!clip_) return 0;
  if (clip_->duration() <= 0) return 1;
  const double n = stateTime_ / clip_->duration();
  // Five seconds into a two-second clip this is 2.5 when it loops and 1 when it does not.
  return static_cast<float>(clip_->loop() ? n : std::min(n, 1.0));
}

bool Animator::Advances() const {
  return playing_ && clip_ && live_;
}

float Animator::PredictRotation(std::string_view path, float secondsAhead) const {
  const Ref<Object> target = FindTarget(path);
  if (!target) return 0;
  const float current = target->transform().localRotation;
  if (!Advances()) return current;
  const AnimationTrack* track = clip_->FindTrack(path, TrackProperty::LocalRotation);
  if (!track) return current;
  return clip_->SampleAt(*track, stateTime_ + std::max(0.0f, secondsAhead))[0];
}

void Animator::OnEnable() {
  live_ = true;
  if (playDefaultOnEnable_) {
    playDefaultOnEnable_ = false;
    if (!defaultState_.empty()) Restart(defaultState_);
  }
  // The first frame's pose shows at once; its events wait for the first Update,
  // when the object's other components are awake too.
  if (playing_ && clip_ && !evaluatedStart_) ApplyPose(*clip_);
}

void Animator::OnDisable() {
  live_ = false;
  // Still enabled here means the object was deactivated, not this component.
  if (enabled()) playDefaultOnEnable_ = true;
}

void Animator::Update() {
  if (!playing_ || !clip_) return;
  const float dt = unscaledTime ? scene().time().unscaledDeltaTime : scene().time().deltaTime;
  if (dt <= 0) return;
  stateTime_ += dt;
  Evaluate();
}

void Animator::Evaluate() {
  const std::shared_ptr<const AnimationClip> clip = clip_;  // an event may replace clip_
  const bool ended = !clip->loop() && stateTime_ + kTimeEpsilon >= clip->duration();
  // Snapping to the end makes the last frame exact, however far the frame time overshot.
  if (ended) stateTime_ = clip->duration();
  // On false the times are not recorded: they may already belong to a state started by the
  // callback.
  if (!ApplyPose(*clip)) return;
  const double from = evaluatedTo_;
  const bool includeFrom = !evaluatedStart_;
  // Recorded before the events fire, because an event that calls Play resets these fields and
  // writing them afterwards would spoil the new state's start.
  evaluatedTo_ = stateTime_;
  evaluatedStart_ = true;
  if (ended) playing_ = false;
  FireEvents(*clip, from, stateTime_, includeFrom);
}

bool Animator::ApplyPose(const AnimationClip& clip) {
  const unsigned serial = playSerial_;
  const auto& tracks = clip.tracks();
  for (size_t i = 0; i < tracks.size() && i < targets_.size(); ++i) {
    // Copied, since SetActive below can lead to Restart, which clears and refills targets_.
    const Ref<Object> target = targets_[i];
    if (!target) continue;
    ApplyValue(*target, tracks[i].property, clip.SampleAt(tracks[i], stateTime_));
    if (tracks[i].property == TrackProperty::Active &&
        (serial != playSerial_ || !isActiveAndEnabled())) {
      return false;
    }
  }
  return true;
}

void Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
  const auto& events = clip.events();
  if (events.empty()) return;
  const double d = clip.duration();
  const bool loops = clip.loop();
  // Event times are compared on the unwrapped time line. In a looping 2 s clip with an event at
  // 0.5, a step from 1.9 to 2.6 covers passes 0 and 1: 0.5 is already past, 2.5 fires.
  const long firstPass = loops ? static_cast<long>(std::floor(std::max(0.0, from) / d)) : 0;
  const long lastPass = loops ? static_cast<long>(std::floor((to + kTimeEpsilon) / d)) : 0;
  const unsigned serial = playSerial_;
  for (long pass = firstPass; pass <= lastPass; ++pass) {
    for (const auto& event : events) {
      const double at = static_cast<double>(pass) * d + event.time;
      // The tolerance is on both ends so that an early event does not repeat. An event at 0.3
      // fires when time reaches 0.299995, and the next step, starting there, skips it because 0.3
      // is not above 0.300005. The first evaluation includes its start, so events at 0 fire.
      const bool after = includeFrom ? at >= from - kTimeEpsilon : at > from + kTimeEpsilon;
      if (!after || at > to + kTimeEpsilon) continue;
      object().SendMessage(event.operation, event.argument);
      if (serial != playSerial_ || !isActiveAndEnabled()) return;
    }
  }
}

}  // namespace engine
