// Ordinary targets that grew or were baked: the orange, the cheese, the
// melon, the cookie, the doughnut.
#include <cmath>
#include <vector>

#include "scene/art/TargetLooks.h"

namespace art::looks {
namespace {

const Vec2 kO{0, 0};

// A round detail: a hole, a chip.
struct Blob {
  Vec2 c;
  float r;
};

// Rounding down, not towards zero, keeps negative input in the 0 to 1 range too: -0.25 gives 0.75,
// so a repeating pattern does not mirror at zero.
float Fract(float v) {
  return v - std::floor(v);
}

}  // namespace

// Painted from the outside in, each circle covering the middle of the last: 9 pixels of peel stay
// visible, then 4 of pale pith, then the flesh.
void Orange(Painter& p, float r) {
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float pore = Smooth(0.62f, 0.8f, ValueNoise(v * 0.35f, 5));
    return Lerp(Hex(0xFB8C00), Hex(0xE06C00), pore * 0.6f);
  });
  FastFill(p, Shape::Circle(kO, r - 9), Hex(0xFFF4DC));
  const float flesh = r - 13;
  constexpr int kSegments = 10;
  ShadeFill(p, Shape::Circle(kO, flesh), [&](Vec2 v) {
    const float d = v.Length();
    const float sector = 360.0f / kSegments;
    // Degrees from the segment's middle line, 0 to 18. At 27 degrees, 27 / 36 has the fraction
    // 0.75, which is 0.25 off the middle, so u is 9.
    const float u = std::fabs(Fract(ClockAngle(v) / sector) - 0.5f) * sector;  // 0 at the middle
    // Distance in pixels to the segment's border line, not an angle, so the membranes keep one
    // width instead of widening towards the rim.
    const float toMembrane = d * std::sin((sector / 2 - u) * engine::kDegToRad);
    // Solid up to 1.2 pixels from a border and gone at 2.2; the second term adds a core that fades
    // between 9 and 10 pixels from the centre. The sum can exceed 1 where they meet, hence the
    // clamp below.
    const float membrane = Clamp01(2.2f - toMembrane) + Clamp01(1 - (d - 9));
    const float juice = 0.5f + 0.5f * std::sin(d * 0.45f + u * 0.4f);
    const Color pulp =
        Lerp(Hex(0xFFB74D), Hex(0xFF9800), Clamp01(d / flesh) * 0.7f + juice * 0.15f);
    return Lerp(pulp, Hex(0xFFF3E0), Clamp01(membrane));
  });
  FinishDisc(p, kO, r, 1, Hex(0xB34700));
}

void Cheese(Painter& p, float r) {
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float d = v.Length();
    const Color inside = Lerp(Hex(0xFFE27A), Hex(0xFFC94A), Clamp01(d / r));
    return Lerp(inside, Hex(0xE9A21A), Smooth(r - 12, r - 10, d));
  });
  Scatter rng(17);
  std::vector<Blob> holes;
  // The cap on tries ends the loop even when no room is left, so there may be fewer than 12 holes.
  for (int tries = 0; tries < 200 && holes.size() < 12; ++tries) {
    const float hr = rng.Range(7, 17);
    // The square root spreads holes evenly over the area; without it they would crowd the centre.
    // Taking off `hr` keeps the whole hole 16 pixels inside the edge, clear of the rind, which
    // starts at 12.
    const Vec2 c = ClockDirection(rng.Range(0, 360)) * std::sqrt(rng.Next()) * (r - 16 - hr);
    bool clear = true;
    for (const Blob& o : holes) clear &= (c - o.c).Length() > hr + o.r + 5;
    if (clear) holes.push_back({c, hr});
  }
  for (const Blob& h : holes) {
    const Shape hole = Shape::Circle(h.c, h.r);
    p.Fill(hole,
           Paint::Linear(h.c + Vec2{0, -h.r}, h.c + Vec2{0, h.r}, Hex(0xC98B10), Hex(0xF5BC3A)));
    p.Stroke(hole, 1.2f, Hex(0xB07508, 0.7f), engine::StrokeAlign::Inside);
  }
  FinishDisc(p, kO, r, 1, Hex(0xA86A05));
}

void Watermelon(Painter& p, float r) {
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float d = v.Length();
    // A stripe about every 14 degrees, its edges bent by the noise.
    const float stripe = Smooth(0.45f, 0.6f, Fract(ClockAngle(v) / 14 + ValueNoise(v * 0.05f, 4)));
    const Color rind = Lerp(Hex(0x2E8B3A), Hex(0x1B5E20), stripe);
    const Color flesh = Lerp(Hex(0xE8343A), Hex(0xFF6B6B), Clamp01(d / (r - 16)) * 0.8f);
    // The tests run from the rim inwards, so each band needs only its inner limit. With r = 100, d
    // = 95 is rind, 90 is pale green and 50 is flesh.
    if (d > r - 8) return rind;
    if (d > r - 13) return Lerp(Hex(0xA5D66F), rind, Smooth(r - 9.5f, r - 8, d));
    return Lerp(flesh, Hex(0xF2F7D8), Smooth(r - 17, r - 14, d));
  });
  Scatter rng(8);
  // Lays a seed along the radius, from `at` outwards for `len` pixels, with its glint 70% of the
  // way along.
  auto seed = [&](float angle, float at, float len) {
    const Vec2 dir = ClockDirection(angle);
    const Vec2 a = dir * at, b = dir * (at + len);
    p.Fill(Shape::Capsule(a, b, 6.5f), Hex(0x2A1A14));
    p.Fill(Shape::Circle(a + (b - a) * 0.7f + Vec2{-1, -1}, 1.3f), Hex(0xFFFFFF, 0.5f));
  };
  // Seeds stand about 32.7 degrees apart, so a jitter of 6 either way still leaves neighbours more
  // than 20 degrees between them.
  for (int i = 0; i < 11; ++i) seed(i * 360.0f / 11 + rng.Range(-6, 6), r * 0.55f, 7);
  for (int i = 0; i < 5; ++i) seed(i * 72.0f + 20 + rng.Range(-8, 8), r * 0.26f, 6);
  FinishDisc(p, kO, r, 1, Hex(0x124516));
}

void Cookie(Painter& p, float r) {
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float d = v.Length();
    const float speck = ValueNoise(v * 0.1f, 12) * 0.6f + ValueNoise(v * 0.27f, 13) * 0.4f;
    const Color dough = Lerp(Hex(0xE3AE68), Hex(0xC9843F), Smooth(r * 0.55f, r, d));
    return Lerp(Lighter(dough, 0.12f), Darker(dough, 0.18f), Smooth(0.35f, 0.7f, speck));
  });
  Scatter rng(31);
  std::vector<Blob> chips;
  for (int tries = 0; tries < 300 && chips.size() < 15; ++tries) {
    const float cr = rng.Range(6, 10);
    const Vec2 c = ClockDirection(rng.Range(0, 360)) * std::sqrt(rng.Next()) * (r - 12 - cr);
    bool clear = true;
    // Corners may reach 1.1 times a chip's radius, and this gap allows for it: two chips of radius
    // 10 lie over 26 pixels apart while their corners span at most 22.
    for (const Blob& o : chips) clear &= (c - o.c).Length() > cr + o.r + 6;
    if (clear) chips.push_back({c, cr});
  }
  for (const Blob& chip : chips) {
    std::vector<Vec2> corners;
    const float turn = rng.Range(0, 360);
    for (int i = 0; i < 6; ++i) {
      corners.push_back(chip.c + ClockDirection(turn + i * 60) * chip.r * rng.Range(0.7f, 1.1f));
    }
    const Shape shape = Shape::Polygon(std::move(corners));
    p.Shadow(shape, {1, 1.5f}, 1.5f, Hex(0x5C3310, 0.45f));
    p.Fill(shape, Paint::Linear(chip.c + Vec2{-chip.r, -chip.r}, chip.c + Vec2{chip.r, chip.r},
                                Hex(0x6B3A1E), Hex(0x3B1C0C)));
    p.Fill(Shape::Circle(chip.c + Vec2{-chip.r * 0.3f, -chip.r * 0.35f}, chip.r * 0.22f),
           Hex(0xFFFFFF, 0.25f));
  }
  FinishDisc(p, kO, r, 0.8f, Hex(0x8A5222));
}

void Donut(Painter& p, float r) {
  // Dough round the edge, pink icing in the middle with its drips, sprinkles on top.
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float d = v.Length();
    const Color dough = Lerp(Hex(0xE2A65C), Hex(0xB8732F), Smooth(r * 0.75f, r, d));
    return Darker(dough, ValueNoise(v * 0.12f, 141) * 0.12f);
  });
  ShadeFill(p, Shape::Circle(kO, r - 10), [&](Vec2 v) {
    // 0.1396 radians a degree makes eight full waves in 360 degrees, so the sine meets itself at
    // the top. Alone it moves the icing's edge between r - 22 and r - 10.
    const float drip =
        6 * std::sin(ClockAngle(v) * 0.1396f) + 4 * ValueNoise({ClockAngle(v) * 0.2f, 0}, 142);
    const float d = v.Length();
    const float edge = r - 16 + drip;
    const Color icing = Lerp(Hex(0xFF8FC0), Hex(0xF25C9A), Smooth(r * 0.25f, edge, d));
    // Fades over one pixel centred on the wavy edge, leaving the dough visible beyond it.
    return icing.WithAlpha(Clamp01(edge - d + 0.5f));
  });
  // The hole, filled with the shade of the plate below so the disc stays whole.
  FastFill(p, Shape::Circle(kO, r * 0.2f), Hex(0x9C5A26));
  // Leaves a 4 pixel ring of the lighter brown as the hole's wall; `r` must be above 20 for this
  // radius to stay positive.
  FastFill(p, Shape::Circle(kO, r * 0.2f - 4), Hex(0x6E3A14));
  Scatter rng(143);
  const Color sprinkles[] = {Hex(0xFFFFFF), Hex(0x4DD0E1), Hex(0xFFEB3B), Hex(0x7E57C2),
                             Hex(0x66BB6A)};
  for (int i = 0; i < 34; ++i) {
    const float angle = rng.Range(0, 360);
    // Centres keep outside the hole, which ends at 0.2 r, and 2 pixels within the deepest inward
    // swing of the sine.
    const Vec2 c = ClockDirection(angle) * rng.Range(r * 0.3f, r - 24);
    const Vec2 along = ClockDirection(rng.Range(0, 360)) * 3.5f;
    // The colours take turns rather than being drawn at random, so their numbers stay nearly
    // equal; the 5 must match the array's length.
    p.Fill(Shape::Capsule(c - along, c + along, 1.6f), sprinkles[i % 5]);
  }
  FinishDisc(p, kO, r, 1, Hex(0x7A4416));
}

}  // namespace art::looks
