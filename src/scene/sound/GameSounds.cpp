#include "scene/sound/GameSounds.h"

#include <string>

#include "engine/platform/Log.h"
#include "scene/sound/SoundRecipes.h"

namespace sound {
namespace {

ClipPtr Finish(engine::Synth::Signal signal, std::string name, float peak) {
  signal.Normalize(peak);
  return std::make_shared<const engine::AudioClip>(signal.ToClip(std::move(name)));
}

}  // namespace

GameSounds GameSounds::Make() {
  GameSounds s;
  s.shot = Finish(ShotSound(), "shot", 0.26f);
  s.thunk = Finish(ThunkSound(), "thunk", 0.28f);
  s.clink = Finish(ClinkSound(), "clink", 0.26f);
  s.coin = Finish(CoinSound(), "coin", 0.2f);
  s.breakApart = Finish(BreakSound(), "break", 0.28f);
  s.click = Finish(ClickSound(), "click", 0.24f);
  s.boss = Finish(BossSound(), "boss", 0.5f);
  constexpr float kWin = 0.3f;
  s.win = Finish(WinSound(), "win", kWin);
  constexpr float kD = 1.1225f, kF = 1.3348f;  // a whole tone and a fourth up
  s.wins = {s.win, Finish(WinSound(kD), "win-d", kWin), Finish(WinSound(kF), "win-f", kWin)};
  s.lose = Finish(LoseSound(), "lose", 0.3f);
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
