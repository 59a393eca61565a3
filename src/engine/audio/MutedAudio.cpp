/*
 * Stands in for a sound device by keeping time instead of making sound. Play enters each sound
 * twice: in voices_, which answers whether it is still sounding and how loud, and in played_, a
 * bounded record that Mixdown later renders to samples. Stopping removes the voice and notes the
 * time in the record.
 */
#include "engine/audio/MutedAudio.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

MutedAudio::MutedAudio(Clock clock) : clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return Time::Current().unscaledTime; };
}

VoiceId MutedAudio::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  if (!clip || clip->samples.empty()) return 0;
  volume = std::clamp(volume, 0.0f, 1.0f);
  const double now = clock_();
  // Finished voices are cleared out here, so voices_ does not grow with each sound played.
  std::erase_if(voices_, [now](const auto& v) { return v.second.endsAt <= now; });
  const double endsAt = loop ? std::numeric_limits<double>::infinity() : now + clip->duration();
  const VoiceId id = nextVoice_++;
  voices_[id] = {endsAt, volume};
  Played played{clip->name, volume, loop, clip, now};
  played.voice = id;
  // Trimming half at a time keeps at least the latest kRecordedSounds entries without shifting the
  // record on every call.
  if (played_.size() >= 2 * kRecordedSounds) {
    played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kRecordedSounds));
  }
  played_.push_back(std::move(played));
  return id;
}

void MutedAudio::Stop(VoiceId voice) {
  // An unknown or already stopped voice leaves the record untouched.
  if (voices_.erase(voice) == 0) return;
  const double now = clock_();
  for (auto it = played_.rbegin(); it != played_.rend(); ++it) {
    if (it->voice != voice) continue;
    it->stoppedAt = std::min(it->stoppedAt, now);
    break;
  }
}

void MutedAudio::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  }
}

bool MutedAudio::IsPlaying(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it != voices_.end() && clock_() < it->second.endsAt;
}

float MutedAudio::VolumeOf(VoiceId voice) const {
  // -1 cannot be mistaken for a real volume, as those are clamped to 0..1.
  return IsPlaying(voice) ? voices_.at(voice).volume : -1.0f;
}

void MutedAudio::StopAll() {
  const double now = clock_();
  for (Played& p : played_) {
    // The voices must still be listed here, as they tell which records to mark; clearing comes
    // after.
    if (voices_.count(p.voice)) p.stoppedAt = std::min(p.stoppedAt, now);
  }
  voices_.clear();
}

std::vector<float> MutedAudio::Mixdown(int sampleRate) const {
  std::vector<float> mix;
  if (played_.empty() || sampleRate <= 0) return mix;
  const double start = played_.front().at;
  for (const Played& p : played_) {
    const AudioClip* clip = p.sound.get();
    if (!clip || clip->sampleRate <= 0) continue;
    const double heard = std::min(p.stoppedAt - p.at, static_cast<double>(clip->duration()));
    // Time zero is the oldest recorded sound: one begun 0.5 s after it starts at sample 22050 of a
    // 44100 Hz mix.
    const auto first = static_cast<size_t>(std::max(0.0, (p.at - start) * sampleRate));
    const auto count = static_cast<size_t>(std::max(0.0, heard * sampleRate));
    if (mix.size() < first + count) mix.resize(first + count, 0.0f);
    const double step = static_cast<double>(clip->sampleRate) / sampleRate;
    for (size_t i = 0; i < count; ++i) {
      // Takes the source sample at or before the wanted position, without blending. A 22050 Hz
      // clip in a 44100 Hz mix has step 0.5, so outputs 0 and 1 both read sample 0.
      const auto from = static_cast<size_t>(static_cast<double>(i) * step);
      if (from >= clip->samples.size()) break;
      // Overlapping sounds add up unclamped, so the sum can leave [-1, 1]. The volume is the one
      // given to Play; SetVolume changes only the voice.
      mix[first + i] += clip->samples[from] * p.volume;
    }
  }
  return mix;
}

}  // namespace engine
