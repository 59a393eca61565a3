// The six bosses: bigger, louder, each with a face of its own.
#include <algorithm>
#include <cmath>
#include <vector>

#include "scene/art/TargetLooks.h"

namespace art::looks {
namespace {

const Vec2 kO{0, 0};

// Stays non-negative for negative input, as floor rounds down: -0.25 gives 0.75.
float Fract(float v) {
  return v - std::floor(v);
}

// A pair of angry eyes: white, pupils looking down at the crossbow, brows
// slanting to the middle.
void AngryEyes(Painter& p, float r, float spread, float size, Color brow, Color white) {
  // side is -1 for the left eye and 1 for the right; multiplying x by it mirrors every part.
  for (int side = -1; side <= 1; side += 2) {
    const Vec2 eye{side * spread, -r * 0.12f};
    p.Fill(Shape::Circle(eye, size), white);
    p.Stroke(Shape::Circle(eye, size), 2.5f, brow, engine::StrokeAlign::Inside);
    // -side moves the pupil towards the middle and the positive y moves it down.
    p.Fill(Shape::Circle(eye + Vec2{-side * size * 0.25f, size * 0.3f}, size * 0.45f),
           Hex(0x1A1A1A));
    p.Fill(Shape::Circle(eye + Vec2{-side * size * 0.38f, size * 0.12f}, size * 0.14f),
           Hex(0xFFFFFF));
    const float inner = side * spread * 0.35f, outer = side * (spread + size * 1.1f);
    // With y down, the inner end sits lower than the outer one, which makes the scowl. The brow is
    // painted last so that it cuts across the top of the eye.
    p.Fill(Shape::Polygon({{inner, eye.y - size * 0.55f},
                           {outer, eye.y - size * 1.45f},
                           {outer, eye.y - size * 1.0f},
                           {inner, eye.y - size * 0.05f}}),
           brow);
  }
}

}  // namespace

void AngryFace(Painter& p, float r) {
  // The gradient starts up and left of the centre. The far rim is about 1.46 r from there, so a
  // radius of 1.4 r spends nearly the whole colour range inside the disc.
  FastFill(p, Shape::Circle(kO, r),
           Paint::Radial({-r * 0.3f, -r * 0.35f}, r * 1.4f, Hex(0xFF6B5A), Hex(0xB71C1C)));
  FastRing(p, kO, r - 6, 5, Hex(0x8E1010, 0.5f));
  AngryEyes(p, r, r * 0.36f, r * 0.2f, Hex(0x2A0A0A), Hex(0xFFF8F0));
  const engine::Rect mouth{-r * 0.42f, r * 0.28f, r * 0.84f, r * 0.26f};
  p.Fill(Shape::Box(mouth, 12), Hex(0xFFFFFF));
  // Five dividers make six columns: for r = 100 they stand at x = -28, -14, 0, 14 and 28. The
  // crossbar below splits them into two rows, and the mouth's outline comes afterwards to cover
  // the line ends.
  for (int i = 1; i < 6; ++i) {
    const float x = mouth.x + mouth.w * i / 6;
    p.Fill(Shape::Box({x - 1.2f, mouth.y, 2.4f, mouth.h}), Hex(0x6B1A1A));
  }
  p.Fill(Shape::Box({mouth.x, mouth.y + mouth.h / 2 - 1.2f, mouth.w, 2.4f}), Hex(0x6B1A1A));
  p.Stroke(Shape::Box(mouth, 12), 3, Hex(0x2A0A0A), engine::StrokeAlign::Center);
  // Cheeks flushed with rage.
  for (int side = -1; side <= 1; side += 2) {
    p.Shadow(Shape::Circle({side * r * 0.62f, r * 0.2f}, r * 0.1f), {}, 8, Hex(0xFF1744, 0.45f));
  }
  FinishDisc(p, kO, r, 1, Hex(0x4A0606), 3);
}

// The spikes reach almost to r, but the ball itself has radius body. The spikes go first so that
// the ball hides their bases.
void SpikedBall(Painter& p, float r) {
  constexpr int kSpikes = 14;
  const float body = r * 0.74f;
  const Color outline = Hex(0x1C2026);
  for (int i = 0; i < kSpikes; ++i) {
    const float a = i * 360.0f / kSpikes;
    const Vec2 tip = ClockDirection(a) * (r - 1.5f);
    // The base corners lie at 0.9 of the ball's radius, inside it, so no gap shows at the joint.
    // Each base spans 22 degrees of the 25.7 between spikes, which keeps neighbours apart.
    const Vec2 left = ClockDirection(a - 11) * body * 0.9f,
               right = ClockDirection(a + 11) * body * 0.9f;
    const Shape spike = Shape::Polygon({tip, right, left});
    // The gradient runs across the spike from one base corner to the other, giving it a bright and
    // a dark flank.
    p.Fill(spike, Paint::Linear(left, right, Hex(0xDDE3E8), Hex(0x6E7884)));
    p.Stroke(spike, 1.5f, outline, engine::StrokeAlign::Inside);
  }
  FastFill(p, Shape::Circle(kO, body),
           Paint::Radial({-body * 0.35f, -body * 0.4f}, body * 1.5f, Hex(0x7D8794), Hex(0x262B31)));
  FastRing(p, kO, body * 0.72f, 4, Hex(0x1C2026, 0.5f));
  for (int i = 0; i < 10; ++i) {
    // The 18 degree offset is half a step, so the rivets straddle 12 o'clock instead of sitting on
    // it.
    const Vec2 c = ClockDirection(i * 36.0f + 18) * body * 0.86f;
    p.Fill(Shape::Circle(c, 3.5f),
           Paint::Radial(c + Vec2{-1, -1}, 4.5f, Hex(0xC5CCD4), Hex(0x4A525C)));
  }
  // Glowing slit eyes.
  for (int side = -1; side <= 1; side += 2) {
    const Shape eye = Shape::Polygon({{side * body * 0.12f, -body * 0.05f},
                                      {side * body * 0.55f, -body * 0.3f},
                                      {side * body * 0.5f, -body * 0.08f},
                                      {side * body * 0.2f, body * 0.08f}});
    p.Shadow(eye, {}, 7, Hex(0xFF3D00, 0.8f));
    p.Fill(eye, Paint::Linear({0, -body * 0.3f}, {0, body * 0.1f}, Hex(0xFFEB3B), Hex(0xFF5722)));
  }
  p.Fill(Shape::Capsule({-body * 0.3f, body * 0.4f}, {body * 0.3f, body * 0.4f}, 5), Hex(0x121417));
  // The finish uses body, not r, so its outline follows the ball and leaves the spikes beyond it
  // alone.
  FinishDisc(p, kO, body, 1, outline, 2.5f);
}

void DragonEye(Painter& p, float r) {
  const float eye = r * 0.68f;
  // Capturing by reference is fine here because ShadeFill runs the shader before it returns,
  // unlike a deferred DrawFn.
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    // Rows of scales in polar coordinates, every other row offset by half a scale.
    const float d = v.Length();
    const float row = (r - d) / 15;
    // Rows are 15 logical pixels deep, counted inwards from the rim. Edge pixels can lie slightly
    // outside r and give row -1; floor and Fract keep the pattern continuous there.
    const int rowIndex = int(std::floor(row));
    // Forty scales a turn is a whole number, so the pattern closes without a seam where the angle
    // wraps from 360 to 0.
    const float across = ClockAngle(v) / 360 * 40 + (rowIndex % 2) * 0.5f;
    const Vec2 cell{Fract(across) - 0.5f, Fract(row)};
    // Along a scale's middle line the dark edge starts at about 0.32 of the row's depth and is
    // full at about 0.65; towards the sides it starts sooner, which rounds the scale.
    const float edge =
        Smooth(0.25f, 0.5f, std::sqrt(cell.x * cell.x * 1.6f + cell.y * cell.y * 0.6f));
    const Color scale = Lerp(Hex(0x43A047), Hex(0x1B5E20), cell.y * 0.7f);
    return Lerp(scale, Hex(0x0D3310), edge);
  });
  p.Shadow(Shape::Circle(kO, eye), {}, 10, Hex(0x000000, 0.7f));
  ShadeFill(p, Shape::Circle(kO, eye), [&](Vec2 v) {
    const float t = v.Length() / eye;
    // The angle term makes about 34 waves a turn and the noise bends them by up to 4 radians. The
    // factor t below fades the streaks out towards the centre.
    const float streak =
        0.5f + 0.5f * std::sin(ClockAngle(v) * 0.6f + ValueNoise(v * 0.08f, 6) * 4);
    // Both halves meet at the same amber at t = 0.5, so there is no visible step.
    Color c = t < 0.5f ? Lerp(Hex(0xFFF176), Hex(0xFFB300), t / 0.5f)
                       : Lerp(Hex(0xFFB300), Hex(0xD84315), (t - 0.5f) / 0.5f);
    return Lerp(c, Darker(c, 0.35f), streak * 0.35f * t);
  });
  std::vector<Vec2> slit;
  for (int i = 0; i <= 16; ++i) {
    const float s = i / 16.0f * 2 - 1;
    // The half-width follows 1 - s * s: zero at the two tips and 0.17 of the eye's radius in the
    // middle.
    slit.push_back({eye * 0.17f * (1 - s * s), s * eye * 0.82f});
  }
  // Walks back up the mirrored side in reverse order, so the outline does not cross itself.
  // Appending leaves entries 0 to 16, which it reads, unchanged.
  for (int i = 16; i >= 0; --i) slit.push_back({-slit[i].x, slit[i].y});
  const Shape pupil = Shape::Polygon(slit);
  p.Shadow(pupil, {}, 6, Hex(0xB71C1C, 0.6f));
  p.Fill(pupil, Hex(0x120808));
  p.Fill(Shape::Circle({-eye * 0.42f, -eye * 0.42f}, eye * 0.12f), Hex(0xFFFFFF, 0.85f));
  p.Fill(Shape::Circle({-eye * 0.25f, -eye * 0.6f}, eye * 0.05f), Hex(0xFFFFFF, 0.7f));
  FastRing(p, kO, eye, 3, Hex(0x0A2A0C));
  FinishDisc(p, kO, r, 0.6f, Hex(0x082008), 3);
}

void LavaPlanet(Painter& p, float r) {
  // The generator is created anew with a fixed seed on each call. The drawing may run once a band,
  // and the plates must land in the same places each time or the bands would not match.
  Scatter rng(99);
  std::vector<Vec2> plates;
  for (int i = 0; i < 16; ++i) {
    // The square root spreads the plate centres evenly over the area; a plain random radius would
    // crowd them near the middle.
    plates.push_back(ClockDirection(rng.Range(0, 360)) * std::sqrt(rng.Next()) * r * 1.05f);
  }
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    // Cracks glow along the borders between the nearest two plates.
    float d1 = 1e9f, d2 = 1e9f;
    int nearest = 0;
    for (size_t i = 0; i < plates.size(); ++i) {
      const float d = (v - plates[i]).Length();
      // The old nearest distance has to move to d2 before d1 is overwritten, or the second nearest
      // would be lost.
      if (d < d1)
        d2 = d1, d1 = d, nearest = int(i);
      else if (d < d2)
        d2 = d;
    }
    // Zero where two plates are equally near, growing into each plate. At 0 the crack is pale
    // yellow, at 4.5 it is orange at half strength, and from 9 on it is bare rock.
    const float border = (d2 - d1) * 0.5f;
    // Seeding the noise with the plate's index shifts the grain from plate to plate, so the rock
    // looks broken rather than continuous.
    const Color rock = Lerp(Hex(0x4A2C28), Hex(0x2A1715), ValueNoise(v * 0.07f, nearest + 3));
    const float glow = 1 - Smooth(0, 9, border);
    const Color lava = Lerp(Hex(0xFF6F00), Hex(0xFFE082), 1 - Smooth(0, 2.5f, border));
    return Lerp(rock, lava, glow);
  });
  for (const Vec2 c : {Vec2{-r * 0.35f, r * 0.3f}, Vec2{r * 0.4f, -r * 0.25f}}) {
    p.Shadow(Shape::Circle(c, r * 0.12f), {}, 10, Hex(0xFF9100, 0.7f));
    p.Fill(Shape::Circle(c, r * 0.1f), Paint::Radial(c, r * 0.1f, Hex(0xFFF59D), Hex(0xFF6D00)));
  }
  p.Stroke(Shape::Circle(kO, r), 6, Hex(0xFF6D00, 0.45f), engine::StrokeAlign::Inside);
  FinishDisc(p, kO, r, 0.9f, Hex(0x1E0B06), 3);
}

void IceCrystal(Painter& p, float r) {
  float facetLight[12];
  // Compares each facet's middle angle with 315 degrees, the top-left. Facet 10 has its middle
  // there and gets 1, the opposite facet 4 gets 0. Computing this once spares a cosine for each
  // pixel.
  for (int i = 0; i < 12; ++i)
    facetLight[i] = 0.5f + 0.5f * std::cos((i * 30 + 15 - 315) * engine::kDegToRad);
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    // Twelve facets, lit from the top-left, each split along its middle.
    const float a = ClockAngle(v);
    // An angle just short of a full turn can round up to 360, which would give facet 12 and read
    // past the array.
    const int facet = std::min(int(a / 30), 11);
    const float half = Fract(a / 30) < 0.5f ? 0 : 1;
    const float light = facetLight[facet];
    const float t = v.Length() / r;
    const Color base = Lerp(Hex(0x4FB3E8), Hex(0xD6F3FF), light * 0.8f + half * 0.12f);
    return Lerp(Lighter(base, 0.35f), base, t);
  });
  const Color frost = Hex(0xFFFFFF, 0.92f);
  for (int i = 0; i < 6; ++i) {
    const Vec2 dir = ClockDirection(i * 60.0f);
    // The arms start at 0.12 r, under the hexagon of radius 0.2 r painted later, so their inner
    // ends stay hidden.
    p.Fill(Shape::Capsule(dir * r * 0.12f, dir * r * 0.8f, 6), frost);
    for (float at : {0.4f, 0.6f}) {
      const Vec2 base = dir * r * at;
      for (int side = -1; side <= 1; side += 2) {
        const Vec2 branch = ClockDirection(i * 60.0f + side * 45) * r * 0.16f;
        p.Fill(Shape::Capsule(base, base + branch, 4.5f), frost);
      }
    }
  }
  // Turned by 30 degrees, the hexagon has its corners between the arms, which leave through the
  // middles of its sides.
  const Shape heart = RegularPolygon(kO, r * 0.2f, 6, 30);
  p.Fill(heart, Paint::Linear({0, -r * 0.2f}, {0, r * 0.2f}, Hex(0xFFFFFF), Hex(0xB3E5FC)));
  p.Stroke(heart, 2, Hex(0x0288D1), engine::StrokeAlign::Inside);
  for (int side = -1; side <= 1; side += 2) {
    const Vec2 eye{side * r * 0.07f, -r * 0.01f};
    p.Fill(Shape::Capsule(eye + Vec2{0, -4}, eye + Vec2{0, 4}, 4.5f), Hex(0x01579B));
  }
  p.Fill(Star({-r * 0.55f, -r * 0.55f}, 10, 2.5f, 4), Hex(0xFFFFFF));
  p.Fill(Star({r * 0.5f, r * 0.62f}, 7, 2, 4), Hex(0xFFFFFF, 0.9f));
  FinishDisc(p, kO, r, 0.7f, Hex(0x01579B), 3);
}

void CrownShield(Painter& p, float r) {
  // One gradient in disc coordinates serves both the rim and the crown, so the two are lit alike
  // at the same height.
  const Paint gold = Paint::Linear({0, -r}, {0, r},
                                   {{0, Hex(0xFFF0A8)}, {0.5f, Hex(0xFFB300)}, {1, Hex(0xB56A00)}});
  FastFill(p, Shape::Circle(kO, r), gold);
  // The rim is 18 logical pixels wide whatever r is; the studs at r - 9 sit on its middle line.
  const float field = r - 18;
  FastFill(p, Shape::Circle(kO, field),
           Paint::Radial({-r * 0.2f, -r * 0.3f}, r * 1.2f, Hex(0xC62828), Hex(0x5E0A0A)));
  // Sixteen pairs of faint light and dark rays; at 5 percent alpha the red gradient below still
  // shows through.
  ShadeFill(p, Shape::Circle(kO, field), [&](Vec2 v) {
    return Fract(ClockAngle(v) / 22.5f) < 0.5f ? Hex(0xFFFFFF, 0.05f) : Hex(0, 0.05f);
  });
  FastRing(p, kO, field, 2.5f, Hex(0x7A4300));
  for (int i = 0; i < 16; ++i) {
    const Vec2 c = ClockDirection(i * 22.5f) * (r - 9);
    p.Fill(Shape::Circle(c, 4),
           Paint::Radial(c + Vec2{-1.2f, -1.2f}, 5, Hex(0xFFFDE7), Hex(0xC68400)));
  }
  const float s = field * 0.62f;
  const Shape crown = Shape::Polygon({{-s, s * 0.45f},
                                      {-s, -s * 0.45f},
                                      {-s * 0.5f, 0},
                                      {0, -s * 0.7f},
                                      {s * 0.5f, 0},
                                      {s, -s * 0.45f},
                                      {s, s * 0.45f}});
  p.Shadow(crown, {0, 4}, 5, Hex(0x2A0000, 0.6f));
  p.Fill(crown, gold);
  p.Stroke(crown, 2.5f, Hex(0x7A4300), engine::StrokeAlign::Inside);
  // The band runs from 0.3 s to 0.6 s and so covers the crown's lower edge at 0.45 s, which is
  // also the height of the jewels.
  p.Fill(Shape::Box({-s, s * 0.3f, 2 * s, s * 0.3f}, 3),
         Paint::Linear({0, s * 0.3f}, {0, s * 0.6f}, Hex(0xFFD54F), Hex(0xC67C00)));
  p.Stroke(Shape::Box({-s, s * 0.3f, 2 * s, s * 0.3f}, 3), 2, Hex(0x7A4300),
           engine::StrokeAlign::Inside);
  const Color jewels[] = {Hex(0x1E88E5), Hex(0x43A047), Hex(0x1E88E5)};
  for (int i = 0; i < 3; ++i) {
    const Vec2 c{(i - 1) * s * 0.6f, s * 0.45f};
    p.Fill(RegularPolygon(c, 6, 4), jewels[i]);
    p.Fill(Shape::Circle(c + Vec2{-1.5f, -1.5f}, 1.5f), Hex(0xFFFFFF, 0.8f));
  }
  // These points repeat the crown polygon's three tips, so a change to one needs the same change
  // to the other.
  for (const Vec2 tip : {Vec2{-s, -s * 0.45f}, Vec2{0, -s * 0.7f}, Vec2{s, -s * 0.45f}}) {
    p.Fill(Shape::Circle(tip, 5),
           Paint::Radial(tip + Vec2{-1.5f, -1.5f}, 6, Hex(0xFFFFFF), Hex(0xE53935)));
  }
  FinishDisc(p, kO, r, 0.8f, Hex(0x6A3A00), 3);
}

}  // namespace art::looks
