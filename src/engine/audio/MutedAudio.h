#pragma once
// The backend without a sound device (--headless, tests, no device found).
// Nothing is heard, but every sound is recorded, and a voice counts as playing
// for its clip's length on the scene's unscaled clock (for ever when looping).
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MutedAudio : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
  };
  using Clock = std::function<double()>;

  // The default clock is the current scene's unscaled time.
  explicit MutedAudio(Clock clock = {});

  std::string_view name() const override { return "muted"; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void StopAll() override;

  // Every sound started, oldest first.
  const std::vector<Played>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  // The current volume of a playing voice; -1 when it is not playing.
  float VolumeOf(VoiceId voice) const;

 private:
  struct Voice {
    double endsAt;  // infinity when looping
    float volume;
  };
  Clock clock_;
  VoiceId nextVoice_ = 1;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<Played> played_;
};

}  // namespace engine
