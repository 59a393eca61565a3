/*
 * Draws coins and small white effect pieces from filled, stroked and blurred shapes. DrawCoin
 * paints a face straight onto a given painter, with its sizes as fractions of the radius, and
 * MakeCoin wraps it in a sprite with a shadow. The sprites are painted later through PaintSprite,
 * so their callbacks hold copies of what they use.
 */
#include "scene/art/Coins.h"

namespace art {
namespace {

void Bolt(Painter& p, float r, Color fill, Color edge) {
  // The corners below are laid out for a coin of radius 20.
  const float s = r / 20;
  std::vector<Vec2> pts = {{3, -12}, {-7, 2}, {-1, 2}, {-3, 12}, {7, -2}, {1, -2}};
  for (Vec2& v : pts) v = v * s;
  const Shape bolt = Shape::Polygon(pts);
  // The stroke comes first, so the fill covers the part of it that falls inside the bolt.
  p.Stroke(bolt, 1.2f * s, edge);
  p.Fill(bolt, fill);
}

}  // namespace

void DrawCoin(Painter& p, CoinLook look, float r) {
  const Vec2 o{0, 0};
  const bool silver = look == CoinLook::GemSilver;
  const Color light = silver ? Hex(0xFFFFFF) : Hex(0xFFF3A0);
  const Color mid = silver ? Hex(0xC9D3DC) : Hex(0xFFC928);
  const Color dark = silver ? Hex(0x7F8C99) : Hex(0xC98300);
  const Color edge = silver ? Hex(0x4E5A66) : Hex(0x8A5400);
  p.Fill(Shape::Circle(o, r), Paint::Linear({0, -r}, {0, r}, {{0, light}, {0.5f, mid}, {1, dark}}));
  // The gradient runs dark to light, against the outer disc's, which makes the face look sunken.
  // It spans the full radius, so the face shows only its middle part, from 0.12 to 0.88.
  p.Fill(Shape::Circle(o, r * 0.76f), Paint::Linear({0, -r}, {0, r}, dark, Lighter(mid, 0.2f)));
  p.Stroke(Shape::Circle(o, r * 0.76f), r * 0.05f, Darker(dark, 0.2f), engine::StrokeAlign::Inside);
  switch (look) {
    case CoinLook::StarGold: {
      // Set slightly low because a five-point star reaches 0.5 r above its centre but only about
      // 0.4 r below it.
      const Shape star = Star({0, r * 0.03f}, r * 0.5f, r * 0.22f, 5);
      p.Stroke(star, r * 0.06f, edge);
      p.Fill(star, Paint::Linear({0, -r * 0.5f}, {0, r * 0.5f}, Hex(0xFFFDE7), Hex(0xFFD54F)));
      break;
    }
    case CoinLook::BoltGold:
      Bolt(p, r, Hex(0xFFFDE7), edge);
      break;
    case CoinLook::GemSilver: {
      // Turned by 30 degrees, the hexagon has a flat side on top instead of a corner.
      const Shape gem = RegularPolygon(o, r * 0.5f, 6, 30);
      p.Fill(gem, Paint::Linear({-r * 0.5f, -r * 0.5f}, {r * 0.5f, r * 0.5f}, Hex(0xB2FFFF),
                                Hex(0x00A3C4)));
      p.Fill(RegularPolygon({0, -r * 0.08f}, r * 0.26f, 6, 30), Hex(0xFFFFFF, 0.45f));
      p.Stroke(gem, r * 0.06f, Hex(0x006978), engine::StrokeAlign::Inside);
      break;
    }
  }
  p.Fill(Shape::Capsule({-r * 0.45f, -r * 0.55f}, {-r * 0.62f, -r * 0.25f}, r * 0.12f),
         Hex(0xFFFFFF, 0.7f));
  // Drawn last to cover the edges of the fills, and inside the circle so the coin does not grow
  // past r.
  p.Stroke(Shape::Circle(o, r), r * 0.07f, edge, engine::StrokeAlign::Inside);
}

SpritePtr MakeCoin(CoinLook look) {
  const float r = kCoinRadius * kLogicalPerUnit;
  return PaintSprite(Extent::Around(r + 1, r + 1), [=](Painter& p) {
    // The shadow's circle ends at 20.5 and the face at 19.5, so a thin rim shows below the coin.
    p.Shadow(Shape::Circle({0, 1.5f}, r - 1), {}, 1.5f, Hex(0, 0.25f));
    DrawCoin(p, look, r - 0.5f);
  });
}

std::vector<SpritePtr> MakeSparks() {
  const Color white = Hex(0xFFFFFF);
  return {
      PaintSprite(Extent::Around(12, 12),
                  [=](Painter& p) {
                    p.Shadow(Star({}, 9, 2.2f, 4), {}, 2.5f, Hex(0xFFFFFF, 0.6f));
                    p.Fill(Star({}, 11, 2, 4), white);
                  }),
      PaintSprite(Extent::Around(10, 10), [=](Painter& p) { p.Fill(Star({}, 9, 4, 5), white); }),
      PaintSprite(Extent::Around(8, 8),
                  [=](Painter& p) {
                    p.Shadow(Shape::Circle({}, 4), {}, 3.5f, Hex(0xFFFFFF, 0.9f));
                    p.Fill(Shape::Circle({}, 3), white);
                  }),
      PaintSprite(Extent::Around(12, 12),
                  [=](Painter& p) {
                    p.Stroke(Shape::Circle({}, 10), 2.5f, white, engine::StrokeAlign::Inside);
                  }),
  };
}

std::vector<SpritePtr> MakeChips() {
  // Splinters and flakes, each a shaded polygon: light on the top-left side.
  const std::vector<std::vector<Vec2>> outlines = {
      {{-6, -3}, {1, -5}, {7, -1}, {4, 4}, {-3, 3}},
      {{-3, -7}, {3, -4}, {2, 6}, {-2, 7}, {-4, 0}},
      {{-5, -4}, {5, -5}, {6, 2}, {-1, 5}},
  };
  std::vector<SpritePtr> chips;
  for (const auto& corners : outlines) {
    // Copies the corners, since `outlines` is gone by the time the callback runs. No corner lies
    // more than 7 from the origin on either axis, so the box of 9 leaves a margin.
    chips.push_back(PaintSprite(Extent::Around(9, 9), [corners](Painter& p) {
      const Shape chip = Shape::Polygon(corners);
      p.Fill(chip, Paint::Linear({-6, -6}, {6, 6}, Hex(0xFFFFFF), Hex(0xB8B8B8)));
      p.Stroke(chip, 1, Hex(0x000000, 0.35f), engine::StrokeAlign::Inside);
    }));
  }
  return chips;
}

}  // namespace art
