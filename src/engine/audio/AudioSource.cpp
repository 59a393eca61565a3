/*
 * Turns an object's play, stop and volume calls into voices on the shared backend: one voice for
 * the main clip and a list for the one-shots layered over it. Both kinds start only after CanPlay
 * has accepted the clip and the source's state. Finished one-shots are found by polling, so the
 * list is pruned when another one starts or the volume changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioBackend& out = Audio::backend();
  if (voice_) out.SetVolume(voice_, volume_);
  ForgetFinishedOneShots();
  // Each one-shot keeps its own scale: with a scale of 0.4, raising the source from 0.5 to 1 takes
  // it from 0.2 to 0.4.
  for (const auto& shot : oneShots_) out.SetVolume(shot.voice, volume_ * shot.volumeScale);
}

bool AudioSource::CanPlay(const std::shared_ptr<const AudioClip>& what) const {
  if (!what) {
    Log::Warning("AudioSource on \"" + object().name + "\" has no clip to play");
    return false;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on \"" + object().name + "\" cannot play \"" + what->name +
                 "\" while inactive");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay(clip)) return;
  AudioBackend& out = Audio::backend();
  if (voice_) out.Stop(voice_);
  // If the backend cannot play the clip, this stores 0 and the source simply has no voice.
  voice_ = out.Play(clip, volume_, loop);
}

void AudioSource::Stop() {
  AudioBackend& out = Audio::backend();
  if (voice_) out.Stop(voice_);
  voice_ = 0;
  for (const auto& shot : oneShots_) out.Stop(shot.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return voice_ && Audio::backend().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  if (!CanPlay(oneShot)) return;
  volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
  ForgetFinishedOneShots();
  if (const VoiceId v = Audio::backend().Play(oneShot, volume_ * volumeScale, false)) {
    oneShots_.push_back({v, volumeScale});
  }
}

void AudioSource::ForgetFinishedOneShots() {
  const AudioBackend& out = Audio::backend();
  std::erase_if(oneShots_, [&](const OneShot& s) { return !out.IsPlaying(s.voice); });
}

const OperationTable& AudioSource::Operations() const {
  static const OperationTable table = OperationTable::Of<AudioSource>(
      {{"Play", Op(&AudioSource::Play)}, {"Stop", Op(&AudioSource::Stop)}},
      &Component::Operations());
  return table;
}

}  // namespace engine
