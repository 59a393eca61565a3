#include "scene/sound/GameSounds.h"

#include <string>

#include "engine/platform/Log.h"
#include "scene/sound/SoundRecipes.h"

namespace sound {
namespace {

ClipPtr Finish(engine::Synth::Signal signal, std::string name) {
  signal.Normalize(kSoundPeak);
  return std::make_shared<const engine::AudioClip>(signal.ToClip(std::move(name)));
}

}  // namespace

GameSounds GameSounds::Make() {
  GameSounds s;
  s.shot = Finish(ShotSound(), "shot");
  s.thunk = Finish(ThunkSound(), "thunk");
  s.clink = Finish(ClinkSound(), "clink");
  s.coin = Finish(CoinSound(), "coin");
  s.breakApart = Finish(BreakSound(), "break");
  s.click = Finish(ClickSound(), "click");
  s.boss = Finish(BossSound(), "boss");
  s.win = Finish(WinSound(), "win");
  constexpr float kD = 1.1225f, kF = 1.3348f;  // a whole tone and a fourth up
  s.wins = {s.win, Finish(WinSound(kD), "win-d"), Finish(WinSound(kF), "win-f")};
  s.lose = Finish(LoseSound(), "lose");
  return s;
}

const GameSounds& GameSounds::Shared() {
  static const GameSounds sounds = Make();
  return sounds;
}

ClipPtr GameSounds::Find(std::string_view name) const {
  for (const ClipPtr& clip : All()) {
    if (clip && clip->name == name) return clip;
  }
  engine::Log::Warning("GameSounds: no sound named '" + std::string(name) + "'");
  return nullptr;
}

}  // namespace sound
