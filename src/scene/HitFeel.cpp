/*
 * Builds the chip bursts of a level's target and connects them to its hits, and the hit-stop to
 * its end. AddHitFeel makes each burst a holder with its own Animator, whose clip moves the chips
 * beneath it; HitChips keeps the Animators and plays the next one on each hit. The shapes vary by
 * burst and chip number alone, so they are the same in each level.
 */
#include "scene/HitFeel.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelController.h"
#include "game/PlayClock.h"
#include "scene/SceneLooks.h"

namespace scene {

namespace {

using engine::Color;
using engine::Vec2;

constexpr int kBursts = 3;
constexpr int kChipsABurst = 5;
constexpr float kBurstSeconds = 0.45f;
constexpr int kEffectsLayer = 4;

// Chip `i` of burst `b`: out and down from where the arrow went in, spinning,
// falling a little, gone by the end.
void AddChipFlight(engine::AnimationClip& burst, const std::string& path, int b, int i,
                   Color material) {
  // Five chips share 150 degrees in steps of 37.5: burst 0 sends them to -165, -127.5, -90, -52.5
  // and -15, where -90 is straight down. Each further burst is turned by 9 degrees, so that
  // repeated hits do not look alike.
  const float spread = 150.0f / (kChipsABurst - 1);
  const float degrees = -165 + spread * static_cast<float>(i) + 9.0f * static_cast<float>(b);
  const float a = degrees * engine::kDegToRad;
  // Gives one of three distances, 0.38, 0.50 or 0.62, so that neighbouring chips do not land on
  // one arc.
  const float reach = 0.38f + 0.12f * static_cast<float>((i + b) % 3);
  const Vec2 out{std::cos(a) * reach, std::sin(a) * reach};
  const Vec2 mid = out * 0.6f;
  const float spin = (i % 2 == 0 ? 1.0f : -1.0f) * (280.0f + 60.0f * static_cast<float>(b));
  burst
      .Position(path,
                {{0, {0, 0}}, {kBurstSeconds * 0.4f, mid}, {kBurstSeconds, out + Vec2{0, -0.25f}}},
                engine::Ease::Out)
      .Rotation(path, {{0, 0}, {kBurstSeconds, spin}})
      .Scale(path, {{0, {1.2f, 1.2f}}, {kBurstSeconds, {0.6f, 0.6f}}})
      .Color(path, {{0, material},
                    {kBurstSeconds * 0.6f, material},
                    {kBurstSeconds, material.WithAlpha(0)}});
}

}  // namespace

void HitChips::Burst() {
  if (bursts.empty()) return;
  // The counter only grows and the remainder picks the burst: with three of them, 0, 1, 2, then 0
  // again. Taking turns lets a burst play on while the next hit starts another.
  if (auto burst = bursts[next_ % bursts.size()]) burst->Play("Burst");
  ++next_;
}

void AddHitFeel(LevelController& level, const art::TargetArt& look, Vec2 targetCenter) {
  engine::Scene& s = level.scene();
  const auto& chips = SceneLooks::Shared().chips;
  auto root = level.object().ref();
  auto& feel = root->AddComponent<HitChips>();
  // Without chip pictures no burst is built and Burst does nothing; this test also keeps the
  // remainder below from dividing by zero. The hit-stop is wired all the same.
  for (int b = 0; b < kBursts && !chips.empty(); ++b) {
    auto holder = s.CreateObject("Chips" + std::to_string(b), root);
    // Arrows fly up from the crossbow: they go in at the bottom of the target.
    holder->transform().localPosition = {targetCenter.x, targetCenter.y - look.radius, 0};
    engine::AnimationClip burst = engine::Clip("Burst", kBurstSeconds);
    for (int i = 0; i < kChipsABurst; ++i) {
      // The clip finds the chip by this name under the holder, so the object and its flight must
      // be given the same one.
      const std::string name = "Chip" + std::to_string(i);
      auto chip = s.CreateObject(name, holder);
      auto& sprite = chip->AddComponent<engine::SpriteRenderer>();
      sprite.sprite = chips[static_cast<size_t>(i + b) % chips.size()];
      sprite.color = look.material.WithAlpha(0);  // seen only while it flies
      sprite.sortingLayer = kEffectsLayer;
      AddChipFlight(burst, name, b, i, look.material);
    }
    auto& motion = holder->AddComponent<engine::Animator>();
    motion.AddState(std::move(burst));
    feel.bursts.push_back(motion.ref<engine::Animator>());
  }
  level.OnHitEvent.AddListener(feel.ref<HitChips>(), &HitChips::Burst);

  if (auto clock = s.FindObjectOfType<PlayClock>()) {
    // Chosen once, while the level is built, so level.type must be set before AddHitFeel is
    // called.
    const int frames = level.type == LevelType::Boss ? kBossHitStopFrames : kHitStopFrames;
    level.OnLevelEndEvent.AddListener(clock, [frames](PlayClock& c) { c.HitStop(frames); });
  }
}

}  // namespace scene
