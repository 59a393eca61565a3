#pragma once
// Plays clips on the process-wide audio backend from an object. Volume
// (0..1) changes reach the sounds already playing, one-shots included. A
// source stops its sounds when its object is deactivated or destroyed.
// Animation events can start and stop it by name: "Play", "Stop".
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);

  // Starts `clip` from its beginning (stopping it first if it was playing).
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Whether the clip started by Play() is still sounding.
  bool isPlaying() const;
  // Plays another clip over whatever is playing, at volume * volumeScale.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }
  const OperationTable& Operations() const override;
  std::string_view TypeName() const override { return "AudioSource"; }

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  bool CanPlay(const std::shared_ptr<const AudioClip>& what) const;
  void ForgetFinishedOneShots();

  float volume_ = 1;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
