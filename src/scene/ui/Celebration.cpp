#include "scene/ui/Celebration.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "scene/art/ArtKit.h"
#include "scene/ui/UiKit.h"

namespace celebration {

namespace {

using engine::Color;
using engine::Vec2;
using namespace ui_kit;

constexpr int kPieces = 36;
constexpr float kAbove = -40, kBelow = 1320;  // off the screen's top and bottom
const Color kColours[] = {colors::kGold,        colors::kDanger,      colors::kSwitchOn,
                          Color::Rgb(0x4da6ff), Color::Rgb(0xb47cff), Color::Rgb(0xffffff)};

// One piece's fall: it starts somewhere on the screen, falls out at the
// bottom, comes back above the top and falls to where it began, swaying, so
// that the pieces are spread over the screen from the first frame.
engine::AnimationClip Fall(Vec2 start, float seconds, float sway) {
  const float travel = kBelow - kAbove;
  const float outAt = seconds * (kBelow - start.y) / travel;
  const float backAt = outAt + 0.001f;
  const float x = start.x;
  return engine::Clip("Fall", seconds)
      .Loop()
      .Position("", {{0, start},
                     {outAt, {x + sway, kBelow}},
                     {backAt, {x - sway, kAbove}},
                     {seconds, start}});
}

}  // namespace

void AddConfetti(const engine::Ref<engine::Object>& backdrop) {
  art::Scatter random(1729);
  for (int i = 0; i < kPieces; ++i) {
    const Color colour = kColours[i % std::size(kColours)];
    const bool round = i % 3 == 0;
    // Whole pixels, so that each piece's edges are alike on every side.
    const Vec2 size =
        round ? Vec2{14, 14}
              : Vec2{std::round(random.Range(10, 16)), std::round(random.Range(18, 26))};
    engine::UIImage& piece =
        engine::CreateImage(backdrop, "Confetti" + std::to_string(i), colour.WithAlpha(0.9f));
    piece.sprite = round ? ui_art::Disc(size.x) : ui_art::Flat(size, 3);
    piece.raycastTarget = false;
    const Vec2 start{random.Range(20, 700), random.Range(kAbove, 1280)};
    engine::RectOf(piece.object())->Anchor({0, 0}, size, start);
    auto& fall = piece.object().AddComponent<engine::Animator>();
    fall.AddState(Fall(start, random.Range(2.6f, 4.2f), random.Range(-40, 40)));
    fall.SetDefaultState("Fall");
  }
}

void AddStar(const engine::Ref<engine::Object>& parent, float size, float top) {
  engine::RectTransform& holder = engine::CreateRect(parent, "EndGameStarHolder");
  Place(holder.object(), {size, size}, top);
  engine::UIImage& glow = engine::CreateImage(holder.object().ref(), "EndGameStarGlow");
  glow.sprite = ui_art::Disc(size * 1.2f);
  glow.raycastTarget = false;
  PlaceCentered(glow.object(), {size * 1.2f, size * 1.2f});
  engine::UIImage& star =
      IconImage(holder.object().ref(), "EndGameStar", art::IconKind::Star, size, colors::kGold);
  PlaceCentered(star.object(), {size, size});

  // The star bursts in as the popup opens; the glow behind it breathes.
  auto& burst = holder.object().AddComponent<engine::Animator>();
  burst.AddState(
      engine::Clip("Burst", 0.6f)
          .Scale(
              "",
              {{0, {0.2f, 0.2f}}, {0.25f, {1.3f, 1.3f}}, {0.45f, {0.92f, 0.92f}}, {0.6f, {1, 1}}},
              engine::Ease::Out));
  burst.SetDefaultState("Burst");
  auto& breathe = glow.object().AddComponent<engine::Animator>();
  const Color dim = colors::kGold.WithAlpha(0.15f), bright = colors::kGold.WithAlpha(0.45f);
  breathe.AddState(engine::Clip("Glow", 1.6f)
                       .Loop()
                       .Color("", {{0, dim}, {0.8f, bright}, {1.6f, dim}}, engine::Ease::InOut)
                       .Scale("", {{0, {0.9f, 0.9f}}, {0.8f, {1.08f, 1.08f}}, {1.6f, {0.9f, 0.9f}}},
                              engine::Ease::InOut));
  breathe.SetDefaultState("Glow");
}

}  // namespace celebration
