// Ordinary targets that were made: the tyre, the dartboard, the cog, the shield, the planet.
#include <cmath>

#include "scene/art/TargetLooks.h"

namespace art::looks {
namespace {

const Vec2 kO{0, 0};

// floor rounds down, so a negative value also lands in 0 to 1, as the planet's upper half needs.
float Fract(float v) {
  return v - std::floor(v);
}

// A steel surface lit from above.
Paint Steel(float top, float bottom, Color light = Hex(0xE6EAEE), Color dark = Hex(0x7D8894)) {
  return Paint::Linear({0, top}, {0, bottom}, light, dark);
}

}  // namespace

void Tyre(Painter& p, float r) {
  const float tread = r * 0.17f;
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float d = v.Length();
    if (d > r - tread) {
      // Chevron blocks: the groove leans with depth into the tread.
      const float u = Fract(ClockAngle(v) / 15 + (std::fabs(d - (r - tread / 2)) / tread) * 0.35f);
      // Dark over roughly the first 30 percent of each 15 degree block. The lean above peaks at
      // 0.5 * 0.35 = 0.175 of a block on both edges of the tread, which bends the groove into a V.
      const float groove = Smooth(0.0f, 0.06f, u) * (1 - Smooth(0.26f, 0.32f, u));
      return Lerp(Hex(0x3C3F45), Hex(0x17181B), groove);
    }
    // The sine's absolute value peaks every 2 pi pixels, giving fine rings about 6.3 pixels apart.
    const float line = Smooth(0.85f, 1.0f, std::fabs(std::sin(d * 0.5f)));
    return Lerp(Hex(0x2D3035), Hex(0x383C42), line * 0.5f);
  });
  FastRing(p, kO, r - tread, 1.5f, Hex(0x101113));
  const float hub = r * 0.52f;
  p.Shadow(Shape::Circle(kO, hub), {0, 2}, 4, Hex(0, 0.5f));
  FastFill(p, Shape::Circle(kO, hub),
           Paint::Radial({-hub * 0.3f, -hub * 0.4f}, hub * 1.5f, Hex(0xF2F4F6), Hex(0x8A949E)));
  p.Stroke(Shape::Circle(kO, hub), 1.5f, Hex(0x4B535C), engine::StrokeAlign::Inside);
  for (int i = 0; i < 5; ++i) {
    const Vec2 c = ClockDirection(i * 72.0f + 36) * hub * 0.62f;
    p.Fill(Shape::Circle(c, hub * 0.2f),
           Paint::Linear(c + Vec2{0, -8}, c + Vec2{0, 8}, Hex(0x3A4048), Hex(0x5E6770)));
    const Vec2 nut = ClockDirection(i * 72.0f) * hub * 0.4f;
    p.Fill(RegularPolygon(nut, 4.5f, 6), Hex(0xB8C0C8));
    p.Stroke(RegularPolygon(nut, 4.5f, 6), 1, Hex(0x4B535C), engine::StrokeAlign::Inside);
  }
  FastFill(p, Shape::Circle(kO, hub * 0.22f), Steel(-hub * 0.22f, hub * 0.22f));
  p.Stroke(Shape::Circle(kO, hub * 0.22f), 1.2f, Hex(0x4B535C), engine::StrokeAlign::Inside);
  FinishDisc(p, kO, r, 0.7f, Hex(0x0B0B0C));
}

void Dartboard(Painter& p, float r) {
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float t = v.Length() / r;
    // Half a sector is added so that a sector, not a wire, is centred on clock angle 0: 355 and 5
    // degrees fall in sectors 20 and 0, both even and so the same colour.
    const float a = ClockAngle(v) + 9;
    const bool even = int(std::floor(a / 18)) % 2 == 0;
    const float u = std::fabs(Fract(a / 18) - 0.5f);  // 0.5 at a wire
    // Arc length to the nearest wire in pixels, so that wires keep their width at any radius. At u
    // = 0.4 and 80 pixels out it is 1.8 degrees, about 2.5 pixels.
    const float wireDist = (0.5f - u) * 18 * engine::kDegToRad * v.Length();
    const Color red = Hex(0xE53935), green = Hex(0x2E9E4F);
    Color c;
    // Rings as fractions of r, tested from the rim inward, so each test needs only its inner
    // limit. The two innermost return at once and so get no wires.
    if (t > 0.82f)
      c = Hex(0x1F2024);
    else if (t > 0.75f)
      c = even ? red : green;
    else if (t > 0.49f)
      c = even ? Hex(0x23252A) : Hex(0xF4E6C4);
    else if (t > 0.42f)
      c = even ? red : green;
    else if (t > 0.11f)
      c = even ? Hex(0x23252A) : Hex(0xF4E6C4);
    else if (t > 0.055f)
      return green;
    else
      return red;
    if (t > 0.82f) return c;
    // Distance to the nearest ring edge, scaled from fractions of r to pixels to compare with
    // wireDist. The edge at 0.82 is absent here because FastRing draws it below.
    const float ringWire = std::fmin(std::fmin(std::fabs(t - 0.75f), std::fabs(t - 0.49f)),
                                     std::fmin(std::fabs(t - 0.42f), std::fabs(t - 0.11f))) *
                           r;
    const float wire = Clamp01(1.2f - std::fmin(wireDist, ringWire));
    return Lerp(c, Hex(0xC9CED4), wire);
  });
  FastRing(p, kO, r * 0.82f, 1.5f, Hex(0xC9CED4));
  for (int i = 0; i < 20; ++i) {
    p.Fill(Shape::Circle(ClockDirection(i * 18.0f) * r * 0.91f, 2.2f), Hex(0xDADDE2));
  }
  FinishDisc(p, kO, r, 0.8f, Hex(0x0E0E10));
}

void Cog(Painter& p, float r) {
  constexpr int kTeeth = 12;
  const float body = r - 17, toothW = 24;
  const Color outline = Hex(0x2F3740);
  auto teeth = [&](float grow, const Paint& paint) {
    for (int i = 0; i < kTeeth; ++i) {
      p.Save();
      p.Rotate(i * 360.0f / kTeeth);
      // The box's lower end is at -r + 24 whatever grow is, while the body's edge is at -r + 17.
      // The 7 pixels of overlap are covered when the body is filled after the teeth.
      p.Fill(Shape::Box({-toothW / 2 - grow, -r + 2 - grow, toothW + 2 * grow, 22 + grow}, 5),
             paint);
      p.Restore();
    }
  };
  // Disc and teeth are first laid down 2 pixels larger in the outline colour; what the later fills
  // leave uncovered is the cog's outline.
  FastFill(p, Shape::Circle(kO, body + 2), outline);
  teeth(2, outline);
  teeth(0, Paint::Radial(kO, r, Hex(0xB7C2CC), Hex(0x8995A2)));
  FastFill(p, Shape::Circle(kO, body),
           Paint::Radial({-r * 0.3f, -r * 0.35f}, r * 1.4f, Hex(0xD5DDE4), Hex(0x7C8896)));
  FastRing(p, kO, body * 0.8f, 3, Hex(0x5D6876, 0.7f));
  for (int i = 0; i < 6; ++i) {
    const Vec2 c = ClockDirection(i * 60.0f + 30) * body * 0.5f;
    const Shape hole = Shape::Circle(c, body * 0.14f);
    p.Fill(hole, Paint::Linear(c + Vec2{0, -12}, c + Vec2{0, 12}, Hex(0x39414B), Hex(0x5A6470)));
    p.Stroke(hole, 1.5f, outline, engine::StrokeAlign::Inside);
  }
  FastFill(p, Shape::Circle(kO, body * 0.24f), Steel(-body * 0.24f, body * 0.24f));
  p.Stroke(Shape::Circle(kO, body * 0.24f), 1.5f, outline, engine::StrokeAlign::Inside);
  FastFill(p, Shape::Circle(kO, body * 0.08f), Hex(0x2A3038));
  FinishDisc(p, kO, body, 0.7f, Hex(0, 0));
}

void RoundShield(Painter& p, float r) {
  FastFill(p, Shape::Circle(kO, r), Steel(-r, r));
  const float field = r - 15;
  FastFill(p, Shape::Circle(kO, field),
           Paint::Radial({-r * 0.25f, -r * 0.3f}, r * 1.2f, Hex(0x3D8BFF), Hex(0x173F8A)));
  // Quarters in two blues behind the emblem.
  ShadeFill(p, Shape::Circle(kO, field),
            [&](Vec2 v) { return (v.x > 0) == (v.y > 0) ? Hex(0xFFFFFF, 0.08f) : Hex(0, 0.06f); });
  FastRing(p, kO, field, 2.5f, Hex(0x3B4450));
  for (int i = 0; i < 12; ++i) {
    // The rim is 15 pixels wide, so r - 7.5 puts the rivets in its middle.
    const Vec2 c = ClockDirection(i * 30.0f) * (r - 7.5f);
    p.Fill(Shape::Circle(c, 3.6f),
           Paint::Radial(c + Vec2{-1, -1}, 4.5f, Hex(0xFFFFFF), Hex(0x8E99A5)));
    p.Stroke(Shape::Circle(c, 3.6f), 0.8f, Hex(0x4B535C), engine::StrokeAlign::Inside);
  }
  const Shape star = Star({0, 2}, field * 0.58f, field * 0.25f, 5);
  p.Shadow(star, {0, 3}, 4, Hex(0x0A1A40, 0.5f));
  p.Fill(star, Paint::Linear({0, -field * 0.6f}, {0, field * 0.6f}, Hex(0xFFE27A), Hex(0xF2A007)));
  p.Stroke(star, 2, Hex(0x8A5A00), engine::StrokeAlign::Inside);
  FinishDisc(p, kO, r, 0.8f, Hex(0x3B4450));
}

void Planet(Painter& p, float r) {
  const Color bands[] = {Hex(0xF8BBD0), Hex(0x9575CD), Hex(0xB39DDB), Hex(0x6A4BB8), Hex(0xCE93D8)};
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float y =
        v.y / r * 3.2f + 0.25f * std::sin(v.x * 0.04f) + 0.3f * ValueNoise(v * 0.04f, 2);
    const float f = Fract(y);
    // Adding 10 keeps the value positive, as % would give a negative index in the upper half;
    // being a multiple of 5, it leaves the colours in place. y = -3.2 gives 6, so band 1.
    const int i = int(std::floor(y + 10)) % 5;
    // Flat for 70 percent of a band, then blended fully into the next colour, so bands join
    // without a step.
    return Lerp(bands[i], bands[(i + 1) % 5], Smooth(0.7f, 1.0f, f));
  });
  const struct {
    Vec2 c;
    float r;
  } craters[] = {{{-r * 0.38f, -r * 0.2f}, r * 0.17f},
                 {{r * 0.3f, r * 0.4f}, r * 0.12f},
                 {{r * 0.45f, -r * 0.42f}, r * 0.07f}};
  for (const auto& c : craters) {
    p.Fill(Shape::Circle(c.c, c.r), Hex(0x4A2F8F, 0.35f));
    p.Stroke(Shape::Circle(c.c + Vec2{1, 1.5f}, c.r), 1.5f, Hex(0xFFFFFF, 0.35f),
             engine::StrokeAlign::Inside);
    p.Stroke(Shape::Circle(c.c, c.r), 1.2f, Hex(0x3B2475, 0.5f), engine::StrokeAlign::Inside);
  }
  // Comes after the craters so that it darkens them too. It is clear out to 0.45 * 2r = 0.9r from
  // a point at the upper left, then darkens toward the far side.
  FastFill(p, Shape::Circle(kO, r),
           Paint::Radial({-r * 0.45f, -r * 0.5f}, r * 2.0f,
                         {{0.45f, Color{0, 0, 0, 0}}, {1, Hex(0x1A0A40, 0.55f)}}));
  FinishDisc(p, kO, r, 0.8f, Hex(0x3A2372));
}

}  // namespace art::looks
