/*
 * Turns the sound recipes into named clips, each brought to its own peak level. Make synthesizes
 * them as parallel jobs and then hands them to the fields by position; Shared does this once and
 * keeps the result, and Find looks a clip up by name.
 */
#include "scene/sound/GameSounds.h"

#include <array>
#include <string>

#include "engine/core/JobSystem.h"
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
  // Applied to the jingle's first note, 523.3 Hz, these give about 587.4 Hz (D5) and 698.5 Hz
  // (F5).
  constexpr float kD = 1.1225f, kF = 1.3348f;  // a whole tone and a fourth up
  constexpr float kWin = 0.3f;
  struct Recipe {
    const char* name;
    engine::Synth::Signal (*make)();
    float peak;
  };
  // The order must match the clips[...] assignments below. The lambdas capture nothing, as they
  // must to convert to plain function pointers, and they hide WinSound's parameter.
  static constexpr std::array<Recipe, 11> kRecipes{{
      {"shot", [] { return ShotSound(); }, 0.26f},
      {"thunk", [] { return ThunkSound(); }, 0.28f},
      {"clink", [] { return ClinkSound(); }, 0.26f},
      {"coin", [] { return CoinSound(); }, 0.2f},
      {"break", [] { return BreakSound(); }, 0.28f},
      {"click", [] { return ClickSound(); }, 0.24f},
      {"boss", [] { return BossSound(); }, 0.5f},
      {"win", [] { return WinSound(); }, kWin},
      {"win-d", [] { return WinSound(kD); }, kWin},
      {"win-f", [] { return WinSound(kF); }, kWin},
      {"lose", [] { return LoseSound(); }, 0.3f},
  }};
  // The clips are independent and together take tens of milliseconds: each is a job.
  std::array<ClipPtr, kRecipes.size()> clips;
  // Each job writes only its own slot, so no lock is needed. The slots are read straight
  // afterwards, which relies on RunAll returning once all are filled.
  engine::JobSystem::Shared().RunAll(clips.size(), [&](size_t i) {
    clips[i] = Finish(kRecipes[i].make(), kRecipes[i].name, kRecipes[i].peak);
  });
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
