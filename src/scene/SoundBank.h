#pragma once
// The audio sources of the game's sounds, one a clip, all following the
// sound switch (they are the sound manager's sources).
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace scene {

class SoundBank : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> shot, thunk, clink, coin, breakApart, click, boss, win, lose;

  void Shot() { Play(shot); }
  void Thunk() { Play(thunk); }
  void Clink() { Play(clink); }
  void Break() {
    Play(breakApart);
    Play(win);
  }
  void Boss() { Play(boss); }
  void Lose() { Play(lose); }

  std::string_view TypeName() const override { return "SoundBank"; }

 private:
  static void Play(const engine::Ref<engine::AudioSource>& source) {
    if (auto s = source) s->Play();
  }
};

}  // namespace scene
