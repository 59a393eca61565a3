// The second plain target of each stage, from the stage's own world: the
// meadow's hay bale, the sea's sand dollar, the desert's sandstone, the
// forest's toadstool, the volcano's basalt and the frozen pond.
#include <cmath>

#include "scene/art/TargetLooks.h"

namespace art::looks {
namespace {

const Vec2 kO{0, 0};

float Fract(float v) {
  return v - std::floor(v);
}

}  // namespace

void HayBale(Painter& p, float r) {
  // Straw wound round and round: a spiral of bright and shaded strands.
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float d = v.Length();
    const float turn = ClockAngle(v) / 360;
    const float coil = Fract(d / 9 - turn + 0.3f * ValueNoise(v * 0.04f, 81));
    const float strand = ValueNoise({ClockAngle(v) * 0.9f, d * 0.5f}, 82);
    const Color straw = Lerp(Hex(0xF1CF6B), Hex(0xC99A3A), Smooth(0.3f, 0.9f, strand));
    return Lerp(straw, Hex(0x9C7326), Smooth(0.75f, 0.95f, coil) * 0.6f);
  });
  Scatter rng(83);
  for (int i = 0; i < 40; ++i) {  // loose stalks sticking out of the coil
    const float angle = rng.Range(0, 360);
    const Vec2 c = ClockDirection(angle) * rng.Range(10, r - 8);
    const Vec2 along = ClockDirection(angle + 90 + rng.Range(-25, 25)) * rng.Range(4, 9);
    p.Fill(Shape::Capsule(c - along, c + along, 1.1f), Hex(0xFFE9A0, 0.8f));
  }
  // The twine holding it together.
  FastRing(p, kO, r * 0.7f, 3, Hex(0x8A3B1E, 0.85f));
  FinishDisc(p, kO, r, 0.8f, Hex(0x7A5418));
}

void SandDollar(Painter& p, float r) {
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float grain = ValueNoise(v * 0.22f, 91) * 0.5f + ValueNoise(v * 0.06f, 92) * 0.5f;
    const Color shell = Lerp(Hex(0xF3E3C8), Hex(0xD9C09A), grain);
    return Darker(shell, Smooth(r * 0.8f, r, v.Length()) * 0.15f);
  });
  // Five petals of pores round the middle.
  for (int petal = 0; petal < 5; ++petal) {
    const float angle = petal * 72.0f;
    for (int side : {-1, 1}) {
      for (int k = 0; k < 9; ++k) {
        const float t = (k + 0.5f) / 9;
        const float spread = std::sin(t * 3.14159f) * 11 * static_cast<float>(side);
        const Vec2 along = ClockDirection(angle) * (14 + t * r * 0.55f);
        const Vec2 c = along + ClockDirection(angle + 90) * spread;
        FastFill(p, Shape::Circle(c, 2.2f), Hex(0x9F8463, 0.85f));
      }
    }
  }
  FastFill(p, Shape::Circle(kO, 6), Hex(0xB59A76));
  Scatter rng(93);
  for (int i = 0; i < 30; ++i) {  // sand stuck to it
    const Vec2 c = ClockDirection(rng.Range(0, 360)) * std::sqrt(rng.Next()) * (r - 6);
    FastFill(p, Shape::Circle(c, rng.Range(0.8f, 1.6f)), Hex(0xC7A878, 0.7f));
  }
  FinishDisc(p, kO, r, 0.9f, Hex(0x8F7452));
}

void Sandstone(Painter& p, float r) {
  // Layers laid down by the wind, bent a little, in the desert's ochres.
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float bend = 14 * std::sin(v.x * 0.025f) + 8 * ValueNoise(v * 0.02f, 101);
    const float layer = Fract((v.y + bend) / 17);
    const float band = std::floor((v.y + bend) / 17);
    const float pick = Fract(band * 0.618f);
    const Color a = Lerp(Hex(0xE8A35E), Hex(0xC4623A), pick);
    const Color b = Lerp(a, Hex(0xF6D3A0), Smooth(0.1f, 0.0f, layer) * 0.5f);
    const float grit = ValueNoise(v * 0.3f, 102) * 0.12f;
    return Darker(b, grit);
  });
  Scatter rng(103);
  for (int i = 0; i < 3; ++i) {  // dark veins of iron
    const Vec2 from = ClockDirection(rng.Range(0, 360)) * rng.Range(0, r * 0.5f);
    const Vec2 to = from + ClockDirection(rng.Range(0, 360)) * rng.Range(25, 45);
    p.Fill(Shape::Capsule(from, to, 1.6f), Hex(0x7A3520, 0.6f));
  }
  FinishDisc(p, kO, r, 0.9f, Hex(0x7C3B1F));
}

void Toadstool(Painter& p, float r) {
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float d = v.Length();
    const Color cap = Lerp(Hex(0xE53935), Hex(0xB71C1C), Smooth(r * 0.2f, r, d));
    return Lighter(cap,
                   (1 - Smooth(0, r * 0.5f, (v - Vec2{-r * 0.3f, -r * 0.3f}).Length())) * 0.2f);
  });
  // The white warts of the cap, the big ones in the middle.
  Scatter rng(111);
  for (int i = 0; i < 14; ++i) {
    const float at = i == 0 ? 0 : rng.Range(r * 0.25f, r - 16);
    const Vec2 c = ClockDirection(i * 137.5f) * at;
    const float size = rng.Range(6, 12) * (1.1f - at / r * 0.5f);
    p.Shadow(Shape::Circle(c, size), {1, 2}, 2, Hex(0x7F0000, 0.35f));
    FastFill(p, Shape::Circle(c, size), Hex(0xFFF8EE));
    FastFill(p, Shape::Circle(c + Vec2{-size * 0.3f, -size * 0.3f}, size * 0.35f), Hex(0xFFFFFF));
  }
  FinishDisc(p, kO, r, 1, Hex(0x6D0F0F));
}

void Basalt(Painter& p, float r) {
  // The tops of basalt columns: hexagons of dark stone with lava glowing between.
  constexpr float kCell = 22;
  FastFill(p, Shape::Circle(kO, r), Hex(0xFF7A1F));
  const float rowStep = kCell * 1.5f, colStep = kCell * std::sqrt(3.0f);
  Scatter rng(121);
  for (int row = -6; row <= 6; ++row) {
    for (int col = -6; col <= 6; ++col) {
      const Vec2 c{col * colStep + (row % 2 != 0 ? colStep / 2 : 0), row * rowStep};
      if (c.Length() > r + kCell) continue;
      const Color stone = Lerp(Hex(0x3A3436), Hex(0x23201F), rng.Next());
      const Shape cell = RegularPolygon(c, kCell - 2.5f, 6, 0);
      ShadeFill(p, cell, [&](Vec2 v) {
        if (v.Length() > r) return Color{0, 0, 0, 0};
        return Lighter(stone, ValueNoise(v * 0.15f, 122) * 0.12f);
      });
    }
  }
  FinishDisc(p, kO, r, 0.6f, Hex(0x120C0A));
}

void FrozenPond(Painter& p, float r) {
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float depth = ValueNoise(v * 0.03f, 131);
    const Color ice = Lerp(Hex(0x9FD8F2), Hex(0x3F8FC4), Smooth(0.2f, 0.8f, depth));
    return Lerp(ice, Hex(0xE6F7FF), Smooth(r - 14, r - 2, v.Length()) * 0.8f);
  });
  Scatter rng(132);
  for (int i = 0; i < 18; ++i) {  // air caught in the ice
    const Vec2 c = ClockDirection(rng.Range(0, 360)) * std::sqrt(rng.Next()) * (r - 14);
    const float size = rng.Range(1.5f, 4.5f);
    p.Stroke(Shape::Circle(c, size), 1, Hex(0xFFFFFF, 0.75f), engine::StrokeAlign::Inside);
  }
  // Cracks running out from where something once hit it.
  const Vec2 hit{r * 0.2f, -r * 0.15f};
  for (int i = 0; i < 7; ++i) {
    Vec2 at = hit;
    float angle = i * 51.0f + rng.Range(-12, 12);
    for (int step = 0; step < 4; ++step) {
      const Vec2 next = at + ClockDirection(angle) * rng.Range(12, 22);
      if (next.Length() > r - 6) break;
      p.Fill(Shape::Capsule(at, next, 1.1f), Hex(0xFFFFFF, 0.85f));
      at = next;
      angle += rng.Range(-25, 25);
    }
  }
  FinishDisc(p, kO, r, 1, Hex(0x1F5A85));
}

}  // namespace art::looks
