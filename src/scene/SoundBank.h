#pragma once
// The audio sources of the game's sounds, one a clip, all following the
// sound switch (they are the sound manager's sources). A won level breaks
// its target at once and, a moment later, cheers with a jingle drawn from
// several keys; a beaten boss breaks and, as late, sounds its fanfare.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "ui/RandomSoundPlayer.h"

class SoundController;

namespace scene {

class SoundBank : public engine::Component {
 public:
  static constexpr float kWinDelay = 0.3f;  // seconds from the break to the jingle or fanfare

  engine::Ref<engine::AudioSource> shot, thunk, clink, coin, breakApart, click, boss, win, lose,
      dot, tally, gift, purchase, tick;
  engine::Ref<RandomSoundPlayer> winJingle, bossFanfare;

  void Shot() { Play(shot); }
  void Thunk() { Play(thunk); }
  void Clink() { Play(clink); }
  void Break() { BreakInto(winJingle); }
  void BossBeaten() { BreakInto(bossFanfare); }
  void Boss() { Play(boss); }
  void Lose() { Play(lose); }
  void Dot() { Play(dot); }
  void Tally() { Play(tally); }
  void Gift() { Play(gift); }
  void Purchase() { Play(purchase); }
  void Tick() { Play(tick); }

  std::string_view TypeName() const override { return "SoundBank"; }

 private:
  void BreakInto(const engine::Ref<RandomSoundPlayer>& cheer) {
    Play(breakApart);
    if (auto c = cheer) c->Play(kWinDelay);
  }
  static void Play(const engine::Ref<engine::AudioSource>& source) {
    if (auto s = source) s->Play();
  }
};

// The bank on a "Sounds" object, its sources handed to `sound`; call inside a build scope.
SoundBank& BuildSoundBank(engine::Scene& scene, SoundController& sound);

}  // namespace scene
