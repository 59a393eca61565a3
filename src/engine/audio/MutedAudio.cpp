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
  played_.push_back({clip->name, volume, loop});
  const double now = clock_();
  std::erase_if(voices_, [now](const auto& v) { return v.second.endsAt <= now; });
  const double endsAt = loop ? std::numeric_limits<double>::infinity() : now + clip->duration();
  const VoiceId id = nextVoice_++;
  voices_[id] = {endsAt, volume};
  return id;
}

void MutedAudio::Stop(VoiceId voice) {
  voices_.erase(voice);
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
  return IsPlaying(voice) ? voices_.at(voice).volume : -1.0f;
}

void MutedAudio::StopAll() {
  voices_.clear();
}

}  // namespace engine
