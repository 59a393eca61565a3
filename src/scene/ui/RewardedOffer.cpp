/*
 * Turns a plain button into one that offers a rewarded advertisement. The loading mark becomes a
 * child of the button, its dots driven by one looping clip whose tracks are keyed by the dots'
 * names, and the RewardedAdButton component added to the same button receives references to both
 * the button and the mark.
 */
#include "scene/ui/RewardedOffer.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "scene/ui/UiKit.h"
#include "services/RewardedAdButton.h"

using engine::Color;
using engine::Ref;

namespace {

constexpr float kBadge = 46;
constexpr float kDot = 8;
constexpr float kDotPitch = 12;
constexpr int kDots = 3;
constexpr float kBeat = 0.3f;  // seconds each dot is lit in turn

// Three white dots on a dark badge, lit one after the other.
Ref<engine::Object> BuildLoadingMark(const Ref<engine::Object>& parent, const std::string& name) {
  engine::UIImage& badge = engine::CreateImage(parent, name, Color::Rgb(0x1a1530, 0.85f));
  badge.sprite = ui_art::Disc(kBadge);
  badge.raycastTarget = false;
  engine::RectOf(badge.object())->Anchor({1, 0}, {kBadge, kBadge}, {6, -10});
  const Ref<engine::Object> mark = badge.object().ref();
  const Color dim = Color::Rgb(0xffffff, 0.3f), lit = Color::Rgb(0xffffff);
  engine::AnimationClip clip = engine::Clip("Loading", kBeat * kDots).Loop();
  for (int i = 0; i < kDots; ++i) {
    const std::string dotName = "Dot" + std::to_string(i + 1);
    engine::UIImage& dot = engine::CreateImage(mark, dotName, dim);
    dot.sprite = ui_art::Disc(kDot);
    dot.raycastTarget = false;
    // The offsets are -12, 0 and 12, so the dots span 32 of the badge's 46. The (i - 1) centres
    // the row only while kDots is 3.
    engine::RectOf(dot.object())->Anchor({0.5f, 0.5f}, {kDot, kDot}, {(i - 1) * kDotPitch, 0});
    const float on = kBeat * static_cast<float>(i);
    std::vector<engine::Key<Color>> keys;
    if (i > 0) keys.push_back({0, dim});
    keys.push_back({on, lit});
    keys.push_back({on + kBeat, dim});
    // Each track has a key at 0 and one at 0.9, the clip's end. Dot2 gets dim at 0, lit at 0.3,
    // dim at 0.6 and 0.9; Dot3 already turns dim at 0.9, so it needs no closing key.
    if (i + 1 < kDots) keys.push_back({kBeat * kDots, dim});
    clip.Color(dotName, std::move(keys));
  }
  auto& animator = badge.object().AddComponent<engine::Animator>();
  animator.AddState(std::move(clip));
  animator.SetDefaultState("Loading");
  return mark;
}

}  // namespace

RewardedAdButton& MakeRewardedOffer(engine::Button& button) {
  const Ref<engine::Object> holder = button.object().ref();
  auto& offer = button.object().AddComponent<RewardedAdButton>();
  offer.button = button.ref<engine::Button>();
  offer.loadingMark = BuildLoadingMark(holder, button.object().name + "Loading");
  return offer;
}
