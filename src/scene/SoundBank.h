#pragma once
// The audio sources of the game's sounds, one a clip, all following the
// sound switch (they are the sound manager's sources). A won level breaks
// its target at once and, a moment later, cheers with a jingle drawn from
// several keys.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "ui/RandomSoundPlayer.h"

class SoundController;

namespace scene {

class SoundBank : public engine::Component {
 public:
  static constexpr float kWinDelay = 0.3f;  // seconds from the break to the jingle

  engine::Ref<engine::AudioSource> shot, thunk, clink, coin, breakApart, click, boss, win, lose;
  engine::Ref<RandomSoundPlayer> winJingle;

  void Shot() { Play(shot); }
  void Thunk() { Play(thunk); }
  void Clink() { Play(clink); }
  void Break() {
    Play(breakApart);
    if (auto jingle = winJingle) jingle->Play(kWinDelay);
  }
  void Boss() { Play(boss); }
  void Lose() { Play(lose); }

  std::string_view TypeName() const override { return "SoundBank"; }

 private:
  static void Play(const engine::Ref<engine::AudioSource>& source) {
    if (auto s = source) s->Play();
  }
};

// The bank on a "Sounds" object, its sources handed to `sound`; call inside a build scope.
SoundBank& BuildSoundBank(engine::Scene& scene, SoundController& sound);

}  // namespace scene
