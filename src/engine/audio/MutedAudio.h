#pragma once
// The backend without a sound device (--headless, tests, no device found).
// Nothing is heard, but the latest sounds are recorded, and a voice counts as
// playing for its clip's length on the scene's unscaled clock (for ever when
// looping), and the recording can be mixed down to what would have been heard.
// The record is bounded, so that a long run without a device stays flat.
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MutedAudio : public AudioBackend {
 public:
  // One sound started: when, on the backend's clock, and until when it was
  // heard (its voice stopped; infinity while it plays on or ends by itself).
  struct Played {
    std::string clip;
    float volume;
    bool loop;
    std::shared_ptr<const AudioClip> sound;
    double at = 0;
    double stoppedAt = std::numeric_limits<double>::infinity();
    VoiceId voice = 0;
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

  // At least the latest kRecordedSounds sounds started (at most twice as
  // many), oldest first.
  static constexpr size_t kRecordedSounds = 2048;
  const std::vector<Played>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  // The current volume of a playing voice; -1 when it is not playing.
  float VolumeOf(VoiceId voice) const;
  // What a sound device would have mixed from every sound recorded, as
  // SDL_mixer does: each one added at its volume from its start until it
  // ended or was stopped (loops play once), at `sampleRate`, from the first
  // sound's start; no clipping, so the peak shows the headroom.
  std::vector<float> Mixdown(int sampleRate = 44100) const;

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
