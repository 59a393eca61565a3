/*
 * Builds animation clips and samples their tracks. The typed builders convert their keys to
 * four-number TrackValues through Pack and hand them to AddTrack, which sorts and stores them;
 * each returns the clip, so calls can be chained. SampleAt turns the time spent in a state into a
 * time within the clip, and AnimationTrack::Sample blends the two keys around it. Sampling relies
 * on the order and non-empty keys that AddTrack ensures.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// `pack` places a value in the four slots; the builders fill unused ones with 0.
template <class V, class F>
std::vector<Key<TrackValue>> Pack(const std::vector<Key<V>>& keys, F&& pack) {
  std::vector<Key<TrackValue>> packed;
  packed.reserve(keys.size());
  for (const auto& k : keys) packed.push_back({k.time, pack(k.value)});
  return packed;
}

}  // namespace

TrackValue AnimationTrack::Sample(float clipTime) const {
  if (keys.empty()) return {};
  if (clipTime <= keys.front().time) return keys.front().value;
  if (clipTime >= keys.back().time) return keys.back().value;
  // The two returns above guarantee a key on each side. With keys at 0, 1 and 3, time 1.5 finds
  // the key at 3, steps back to the one at 1, and the fraction before easing is 0.5 / 2 = 0.25.
  const auto next = std::upper_bound(keys.begin(), keys.end(), clipTime,
                                     [](float t, const Key<TrackValue>& k) { return t < k.time; });
  const auto& b = *next;
  const auto& a = *(next - 1);
  const float span = b.time - a.time;
  const float f = ApplyEase(ease, span > 0 ? (clipTime - a.time) / span : 1.0f);
  TrackValue v;
  for (size_t i = 0; i < v.size(); ++i) v[i] = Lerp(a.value[i], b.value[i], f);
  return v;
}

AnimationClip::AnimationClip(std::string name, float duration)
    : name_(std::move(name)), duration_(duration) {
  // Written as a negation so that NaN is caught as well.
  if (!(duration_ >= 0)) {
    Log::Error("AnimationClip \"" + name_ + "\": duration must not be negative; using 0");
    duration_ = 0;
  }
}

AnimationClip& AnimationClip::Loop(bool loop) {
  // SampleAt divides by the duration of a looping clip, so a loop of length 0 must never be set.
  if (loop && duration_ <= 0) {
    Log::Error("AnimationClip \"" + name_ + "\": a clip of no duration cannot loop");
    return *this;
  }
  loop_ = loop;
  return *this;
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track) {
  if (track.keys.empty()) {
    Log::Error("AnimationClip \"" + name_ + "\": track on \"" + track.path +
               "\" has no keys; ignored");
    return *this;
  }
  // Sample searches by time and needs sorted keys. The stable sort keeps keys of equal time in the
  // order given, which allows a sudden jump: from that time on the later key counts.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  tracks_.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Key<Vec2>> keys, Ease ease) {
  return AddTrack({std::move(path), TrackProperty::LocalPosition, ease, Pack(keys, [](Vec2 v) {
                     return TrackValue{v.x, v.y, 0, 0};
                   })});
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Key<float>> keys, Ease ease) {
  return AddTrack({std::move(path), TrackProperty::LocalRotation, ease, Pack(keys, [](float d) {
                     return TrackValue{d, 0, 0, 0};
                   })});
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Key<Vec2>> keys, Ease ease) {
  return AddTrack({std::move(path), TrackProperty::LocalScale, ease, Pack(keys, [](Vec2 v) {
                     return TrackValue{v.x, v.y, 0, 0};
                   })});
}

AnimationClip& AnimationClip::Color(std::string path, std::vector<Key<engine::Color>> keys,
                                    Ease ease) {
  return AddTrack({std::move(path), TrackProperty::Color, ease, Pack(keys, [](engine::Color c) {
                     return TrackValue{c.r, c.g, c.b, c.a};
                   })});
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<Key<bool>> keys) {
  // On and off travel as 1 and 0 in the first slot. The easing is fixed to Step, so callers cannot
  // ask for a gradual change.
  return AddTrack({std::move(path), TrackProperty::Active, Ease::Step, Pack(keys, [](bool on) {
                     return TrackValue{on ? 1.0f : 0.0f, 0, 0, 0};
                   })});
}

AnimationClip& AnimationClip::Event(float time, std::string operation, MessageArg argument) {
  if (!(time >= 0 && time <= duration_)) {
    Log::Error("AnimationClip \"" + name_ + "\": event \"" + operation +
               "\" lies outside the clip; moved into it");
    // NaN becomes 0 first, because clamp would pass it through. In a clip of 2 s, an event at 3
    // moves to 2.
    time = std::clamp(std::isnan(time) ? 0.0f : time, 0.0f, duration_);
  }
  // Keeps events sorted by time; upper_bound puts a new one after those of the same time, so they
  // stay in the order they were added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, {time, std::move(operation), std::move(argument)});
  return *this;
}

TrackValue AnimationClip::SampleAt(const AnimationTrack& track, double stateTime) const {
  // A clip that does not loop holds its last value: 3 s into a 2 s clip samples at 2.
  if (!loop_) return track.Sample(static_cast<float>(std::clamp<double>(stateTime, 0, duration_)));
  const double passes = std::floor(std::max(0.0, stateTime) / duration_);
  TrackValue v = track.Sample(static_cast<float>(std::max(0.0, stateTime) - passes * duration_));
  // Rotation carries on from pass to pass instead of jumping back. With linear keys from 0 to 360
  // over 2 s, state time 5 is two full passes plus 1 s: 180 + 2 * 360 = 900. A track that ends at
  // its starting angle adds nothing.
  if (track.property == TrackProperty::LocalRotation) {
    const double turnPerPass = track.keys.back().value[0] - track.keys.front().value[0];
    v[0] = static_cast<float>(v[0] + passes * turnPerPass);
  }
  return v;
}

// When tracks share a path and property, the one added first is found. The pointer leads into the
// clip and must not outlive it.
const AnimationTrack* AnimationClip::FindTrack(std::string_view path,
                                               TrackProperty property) const {
  for (const auto& t : tracks_) {
    if (t.path == path && t.property == property) return &t;
  }
  return nullptr;
}

}  // namespace engine
