/*
 * Picks a clip, puts it into the object's audio source and starts it, directly or through a
 * delayed call by name. Awake has to find the source first; without one nothing plays.
 */
#include "ui/RandomSoundPlayer.h"

#include "common/SingletonObj.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "ui/SoundController.h"

void RandomSoundPlayer::Awake() {
  Source = object().GetRef<engine::AudioSource>();
}

void RandomSoundPlayer::Play(float delay) {
  SoundController* sound = SingletonObj<SoundController>::Instance();
  if (!sound || !sound->EnableSound) return;
  counter = scene().random().Range(1, 100);
  // Drops a delayed start still waiting, which would otherwise play the clip chosen below at the
  // earlier request's time.
  CancelInvoke("DelayedPlay");
  if (clips.empty()) return;
  // The remainder turns the drawn number into a valid index: 7 with 3 clips gives clip 1.
  if (auto source = Source) source->clip = clips[static_cast<size_t>(counter) % clips.size()];
  if (delay != 0) {
    Invoke("DelayedPlay", delay);
  } else {
    DelayedPlay();
  }
}

void RandomSoundPlayer::DelayedPlay() {
  if (auto source = Source) source->Play();
}

const engine::OperationTable& RandomSoundPlayer::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<RandomSoundPlayer>(
      {{"Play", Op(&RandomSoundPlayer::Play)},
       {"DelayedPlay", Op(&RandomSoundPlayer::DelayedPlay)}},
      &Component::Operations());
  return table;
}
