#pragma once
// Where sounds go: the target's sound device, or the muted backend that only
// records what would have played. Voices are numbered afresh for every
// sound, so a finished voice never answers for a later sound that happens to
// reuse its mixer channel.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;  // 0: no voice

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;

  // Starts `clip` at `volume` (0..1); 0 when it cannot play. Never blocks.
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void StopAll() = 0;
};

}  // namespace engine
