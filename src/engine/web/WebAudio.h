#pragma once
// The browser's sound device: WebAudio. Browsers start sound only after the
// player's first tap or key, so until then sounds are dropped rather than
// saved up to burst out together. Each clip becomes one audio buffer the
// first time it plays, and stays for the backend's lifetime.
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class WebAudio final : public AudioBackend {
 public:
  // A muted backend (and a log line) when the browser has no WebAudio.
  static std::unique_ptr<AudioBackend> Open();

  ~WebAudio() override;
  std::string_view name() const override { return "webaudio"; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void StopAll() override;

 private:
  struct Buffer {
    std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
    int id;
  };
  WebAudio() = default;
  // The clip's buffer in the page; 0 when it cannot be made.
  int BufferFor(const std::shared_ptr<const AudioClip>& clip);

  std::unordered_map<const AudioClip*, Buffer> buffers_;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
