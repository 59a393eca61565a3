/*
 * Gives every sound clip an audio source on one "Sounds" object and stores the references in the
 * bank. Each source passes through the `source` helper, which also appends it to the controller's
 * `sources`; one added by hand would miss that list. The two delayed cheers get child objects,
 * each with a source and a player holding its clips.
 */
#include "scene/SoundBank.h"

#include "engine/core/Object.h"
#include "scene/sound/GameSounds.h"
#include "ui/SoundController.h"

namespace scene {

SoundBank& BuildSoundBank(engine::Scene& scene, SoundController& sound) {
  const auto& clips = sound::GameSounds::Shared();
  auto holder = scene.CreateObject("Sounds");
  auto& bank = holder->AddComponent<SoundBank>();
  auto source = [&sound](engine::Object& on, const sound::ClipPtr& clip) {
    auto& a = on.AddComponent<engine::AudioSource>();
    a.clip = clip;
    sound.sources.push_back(a.ref<engine::AudioSource>());
    return a.ref<engine::AudioSource>();
  };
  bank.shot = source(*holder, clips.shot);
  bank.thunk = source(*holder, clips.thunk);
  bank.clink = source(*holder, clips.clink);
  bank.coin = source(*holder, clips.coin);
  bank.breakApart = source(*holder, clips.breakApart);
  bank.click = source(*holder, clips.click);
  bank.boss = source(*holder, clips.boss);
  bank.win = source(*holder, clips.win);
  bank.lose = source(*holder, clips.lose);
  bank.dot = source(*holder, clips.dot);
  bank.tally = source(*holder, clips.tally);
  bank.gift = source(*holder, clips.gift);
  bank.purchase = source(*holder, clips.purchase);
  bank.tick = source(*holder, clips.tick);
  // This assignment replaces whatever `soundElements` held, whereas `sources` is only appended to.
  // It reads `bank.coin` and `bank.click`, so it must come after they are set.
  sound.soundElements = {{Sounds::oneCoin, bank.coin}, {Sounds::click, bank.click}};

  // The jingle and the fanfare play late, each on a source of its own, the
  // one on its object.
  auto late = [&](const char* name, std::vector<sound::ClipPtr> played) {
    auto on = scene.CreateObject(name, holder);
    // No clip here, since the clips go to the player below.
    source(*on, nullptr);
    auto& player = on->AddComponent<RandomSoundPlayer>();
    player.clips.assign(played.begin(), played.end());
    return player.ref<RandomSoundPlayer>();
  };
  bank.winJingle = late("WinJingle", clips.wins);
  bank.bossFanfare = late("BossFanfare", {clips.bossBeaten});
  return bank;
}

}  // namespace scene
