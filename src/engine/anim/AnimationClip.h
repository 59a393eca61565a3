#pragma once
// A clip: keyframed tracks and timed events, built in code.
//
//   auto in = Clip("In", 0.25f)
//                 .Scale("", {{0, {0.8f, 0.8f}}, {0.25f, {1, 1}}}, Ease::OutBack)
//                 .Color("Panel", {{0, Color{1, 1, 1, 0}}, {0.15f, Color{}}});
//   auto turn = Clip("1", 4).Loop().Rotation("", {{0, 0}, {4, -360}});
//   auto out = Clip("Out", 0.2f).Scale("", {{0, {1, 1}}, {0.2f, {0.8f, 0.8f}}})
//                  .Event(0.2f, "Hide");
//
// A track addresses an object by a path of child names below the animator's
// object ("" is the object itself, "Arm/Left" a grandchild) and sets absolute
// values. Before its first key a track holds the first value, after its last
// key the last one. In a looping clip a rotation track carries on from where
// the previous pass ended (each pass adds last key - first key), so a turn
// from 0 to 360 keeps turning without a jump back to 0.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Operations.h"

namespace engine {

enum class TrackProperty { LocalPosition, LocalRotation, LocalScale, Color, Active };

template <class V>
struct Key {
  float time;
  V value;
};

// Every property stored as up to four floats: (x, y), (degrees), (r, g, b, a), (0 or 1).
using TrackValue = std::array<float, 4>;

struct AnimationTrack {
  std::string path;
  TrackProperty property;
  Ease ease = Ease::Linear;           // the curve of every segment between two keys
  std::vector<Key<TrackValue>> keys;  // sorted by time

  // The value at `clipTime` seconds into one pass.
  TrackValue Sample(float clipTime) const;
};

// Calls `Object::SendMessage(operation, argument)` on the animator's object.
struct AnimationEvent {
  float time;
  std::string operation;
  MessageArg argument;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float duration);

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  bool loop() const { return loop_; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  // Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }

  AnimationClip& Loop(bool loop = true);
  AnimationClip& Position(std::string path, std::vector<Key<Vec2>> keys, Ease ease = Ease::Linear);
  AnimationClip& Rotation(std::string path, std::vector<Key<float>> keys, Ease ease = Ease::Linear);
  AnimationClip& Scale(std::string path, std::vector<Key<Vec2>> keys, Ease ease = Ease::Linear);
  AnimationClip& Color(std::string path, std::vector<Key<engine::Color>> keys,
                       Ease ease = Ease::Linear);
  // Steps: SetActive(value) on the target from each key's time on.
  AnimationClip& Active(std::string path, std::vector<Key<bool>> keys);
  AnimationClip& Event(float time, std::string operation, MessageArg argument = {});

  // The value `track` gives at `stateTime` seconds after the state started:
  // wraps a looping clip and carries rotation on across passes.
  TrackValue SampleAt(const AnimationTrack& track, double stateTime) const;
  // The first track of `property` on `path`, or null.
  const AnimationTrack* FindTrack(std::string_view path, TrackProperty property) const;

 private:
  AnimationClip& AddTrack(AnimationTrack track);

  std::string name_;
  float duration_ = 0;
  bool loop_ = false;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

inline AnimationClip Clip(std::string name, float duration) {
  return AnimationClip(std::move(name), duration);
}

}  // namespace engine
