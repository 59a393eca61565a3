#include "scene/sound/GameSounds.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/JobSystem.h"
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
  constexpr float kD = 1.1225f, kF = 1.3348f;  // a whole tone and a fourth up
  using Recipe = engine::Synth::Signal (*)();
  static constexpr std::array<std::pair<const char*, Recipe>, 11> kRecipes{{
      {"shot", [] { return ShotSound(); }},
      {"thunk", [] { return ThunkSound(); }},
      {"clink", [] { return ClinkSound(); }},
      {"coin", [] { return CoinSound(); }},
      {"break", [] { return BreakSound(); }},
      {"click", [] { return ClickSound(); }},
      {"boss", [] { return BossSound(); }},
      {"win", [] { return WinSound(); }},
      {"win-d", [] { return WinSound(kD); }},
      {"win-f", [] { return WinSound(kF); }},
      {"lose", [] { return LoseSound(); }},
  }};
  // The clips are independent and together take tens of milliseconds: each is a job.
  std::array<ClipPtr, kRecipes.size()> clips;
  engine::JobSystem::Shared().RunAll(
      clips.size(), [&](size_t i) { clips[i] = Finish(kRecipes[i].second(), kRecipes[i].first); });
  GameSounds s;
  s.shot = clips[0];
  s.thunk = clips[1];
  s.clink = clips[2];
  s.coin = clips[3];
  s.breakApart = clips[4];
  s.click = clips[5];
  s.boss = clips[6];
  s.win = clips[7];
  s.wins = {clips[7], clips[8], clips[9]};
  s.lose = clips[10];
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
