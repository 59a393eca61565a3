/*
 * Builds the game's clips from a table of recipes, each giving a name, a synthesis function, a
 * peak level and the member to fill. Make runs the recipes as parallel jobs, then hands the clips
 * out on the calling thread; Shared keeps one such set, and Find searches the clips by name.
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
  // Multiplies the jingle's notes: its first, 523.3 Hz, becomes about 587.4 with kD and 698.5 with
  // kF.
  constexpr float kD = 1.1225f, kF = 1.3348f;  // a whole tone and a fourth up
  constexpr float kWin = 0.3f;
  struct Recipe {
    const char* name;
    engine::Synth::Signal (*make)();
    float peak;
    ClipPtr GameSounds::*member;  // none for the jingle's other keys
  };
  // The size must match the number of rows: a larger one would leave rows with a null make for the
  // jobs to call.
  static constexpr std::array<Recipe, 17> kRecipes{{
      {"shot", [] { return ShotSound(); }, 0.26f, &GameSounds::shot},
      {"thunk", [] { return ThunkSound(); }, 0.28f, &GameSounds::thunk},
      {"clink", [] { return ClinkSound(); }, 0.26f, &GameSounds::clink},
      {"coin", [] { return CoinSound(); }, 0.2f, &GameSounds::coin},
      {"break", [] { return BreakSound(); }, 0.28f, &GameSounds::breakApart},
      {"click", [] { return ClickSound(); }, 0.24f, &GameSounds::click},
      {"boss", [] { return BossSound(); }, 0.5f, &GameSounds::boss},
      {"win", [] { return WinSound(); }, kWin, &GameSounds::win},
      {"win-d", [] { return WinSound(kD); }, kWin, nullptr},
      {"win-f", [] { return WinSound(kF); }, kWin, nullptr},
      {"lose", [] { return LoseSound(); }, 0.3f, &GameSounds::lose},
      {"boss-beaten", [] { return BossBeatenSound(); }, 0.42f, &GameSounds::bossBeaten},
      {"dot", [] { return DotSound(); }, 0.22f, &GameSounds::dot},
      {"tally", [] { return TallySound(); }, 0.2f, &GameSounds::tally},
      {"gift", [] { return GiftSound(); }, 0.3f, &GameSounds::gift},
      {"purchase", [] { return PurchaseSound(); }, 0.3f, &GameSounds::purchase},
      {"tick", [] { return TickSound(); }, 0.2f, &GameSounds::tick},
  }};
  // The clips are independent and together take tens of milliseconds: each is a job.
  std::array<ClipPtr, kRecipes.size()> clips;
  // Each job writes only its own slot of clips, so no lock is needed.
  engine::JobSystem::Shared().RunAll(clips.size(), [&](size_t i) {
    clips[i] = Finish(kRecipes[i].make(), kRecipes[i].name, kRecipes[i].peak);
  });
  GameSounds s;
  for (size_t i = 0; i < kRecipes.size(); ++i) {
    if (kRecipes[i].member) s.*kRecipes[i].member = clips[i];
    // Collects "win", "win-d" and "win-f" in table order; another name starting with "win" would
    // join them.
    if (std::string_view(kRecipes[i].name).starts_with("win")) s.wins.push_back(clips[i]);
  }
  return s;
}

const GameSounds& GameSounds::Shared() {
  // The first caller waits for the whole synthesis, and so do threads arriving meanwhile.
  static const GameSounds sounds = Make();
  return sounds;
}

ClipPtr GameSounds::Find(std::string_view name) const {
  // All() holds only the jingle in C, so "win-d" and "win-f" are not found here and are reached
  // through wins.
  for (const ClipPtr& clip : All()) {
    if (clip && clip->name == name) return clip;
  }
  engine::Log::Warning("GameSounds: no sound named '" + std::string(name) + "'");
  return nullptr;
}

}  // namespace sound
