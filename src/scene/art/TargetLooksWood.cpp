// The plain targets, one a stage so that a run changes as it goes: the oak
// log, the birch, the cherry, the mossy millstone, the charred log and the
// frosted pine.
#include <cmath>

#include "scene/art/TargetLooks.h"

namespace art::looks {
namespace {

const Vec2 kO{0, 0};

float Fract(float v) {
  return v - std::floor(v);
}

// A log's colours: the bark round the edge and the cut face with its rings.
struct Wood {
  uint32_t barkLight, barkDark, groove;  // the bark and the furrows in it
  uint32_t heart, sap, ring, pith;       // the face from the middle out, its rings, its very middle
  uint32_t rim, outline;                 // the line between bark and face, the disc's edge
  float ringSpacing;                     // logical pixels between two rings
  float ringStrength;                    // 0..1
};

constexpr Wood kOak{0x7B4B2A, 0x5A3620, 0x3F2514, 0xF6D29A, 0xE0A862, 0xB97A40,
                    0x9C6233, 0x4A2C17, 0x3A2212, 11.5f,    0.65f};
constexpr Wood kBirch{0xF2EFE6, 0xD8D3C6, 0x2B2622, 0xFBF1DC, 0xF0DDB8, 0xD9BF90,
                      0xB89A6A, 0x8E8778, 0x5E584E, 9,        0.45f};
constexpr Wood kCherry{0x5E2A22, 0x3E1914, 0x2A0F0B, 0xC8643E, 0xEDA27A, 0x9C3F25,
                       0x6A2414, 0x2F130E, 0x24100B, 8,        0.7f};
constexpr Wood kCharred{0x2A2522, 0x141110, 0x050404, 0x6B3B22, 0x8A5530, 0x3A1E10,
                        0x1E0F08, 0x120C0A, 0x080605, 10,       0.8f};
constexpr Wood kPine{0xA0744C, 0x6E4A2E, 0x4A301C, 0xFCE7C0, 0xF1CF96, 0xD4A062,
                     0xB07A42, 0x5A3A22, 0x3A2616, 13,       0.55f};

// The bark round the edge and the face with its warped rings; returns the
// face's radius, for the details each log adds.
float Log(Painter& p, float r, const Wood& w) {
  const float bark = r * 0.13f, face = r - bark;
  ShadeFill(p, Shape::Ring(kO, face - 1, r), [&](Vec2 v) {
    const float along = ValueNoise({ClockAngle(v) * 0.55f, v.Length() * 0.12f}, 3);
    const float furrow = Smooth(0.55f, 0.8f, ValueNoise({ClockAngle(v) * 0.3f, 0.5f}, 9));
    return Lerp(Lerp(Hex(w.barkLight), Hex(w.barkDark), along), Hex(w.groove), furrow * 0.7f);
  });
  ShadeFill(p, Shape::Circle(kO, face), [&](Vec2 v) {
    const float d = v.Length();
    const float warped = d + 5 * ValueNoise(v * 0.025f, 7);
    const float ring = Fract(warped / w.ringSpacing);
    const float line = Smooth(0.72f, 0.9f, ring) * (1 - Smooth(0.9f, 1.0f, ring));
    const float grain = ValueNoise({v.x * 0.08f, v.y * 0.08f}, 21) * 0.15f;
    const Color base = Lerp(Hex(w.heart), Hex(w.sap), Clamp01(d / face));
    return Lerp(Darker(base, grain), Hex(w.ring), line * w.ringStrength);
  });
  FastRing(p, kO, face, 2.5f, Hex(w.rim, 0.55f));
  FastFill(p, Shape::Circle(kO, 4), Hex(w.pith));
  return face;
}

// A split running out from near the middle.
void Crack(Painter& p, Vec2 from, Vec2 to, float width, Color color) {
  p.Fill(Shape::Capsule(from, to, width), color);
}

}  // namespace

void WoodLog(Painter& p, float r) {
  Log(p, r, kOak);
  Crack(p, {5, 4}, {36, 22}, 2.4f, Hex(0x8A5530, 0.8f));
  Crack(p, {-8, -3}, {-30, -40}, 2.0f, Hex(0x8A5530, 0.7f));
  FinishDisc(p, kO, r, 0.8f, Hex(kOak.outline));
}

void BirchLog(Painter& p, float r) {
  const float face = Log(p, r, kBirch);
  // The birch's black dashes across its white bark.
  Scatter rng(41);
  for (int i = 0; i < 26; ++i) {
    const float angle = rng.Range(0, 360);
    const float at = rng.Range(face + 2, r - 3);
    const Vec2 along = ClockDirection(angle + 90) * rng.Range(3, 8);
    const Vec2 c = ClockDirection(angle) * at;
    p.Fill(Shape::Capsule(c - along, c + along, rng.Range(1.2f, 2.2f)), Hex(0x2B2622, 0.85f));
  }
  Crack(p, {-4, 6}, {-34, 26}, 1.8f, Hex(0xC9AE80, 0.8f));
  FinishDisc(p, kO, r, 0.7f, Hex(kBirch.outline));
}

void CherryLog(Painter& p, float r) {
  const float face = Log(p, r, kCherry);
  // Dark heartwood in the middle, as cherry has.
  ShadeFill(p, Shape::Circle(kO, face * 0.45f), [&](Vec2 v) {
    const float t = v.Length() / (face * 0.45f);
    return Hex(0x7A2E1A, 0.55f * (1 - Smooth(0.6f, 1.0f, t)));
  });
  Crack(p, {6, -5}, {40, -30}, 2.2f, Hex(0x4A1A0F, 0.7f));
  Crack(p, {-6, 8}, {-20, 44}, 1.8f, Hex(0x4A1A0F, 0.6f));
  FinishDisc(p, kO, r, 0.9f, Hex(kCherry.outline));
}

void MossyStone(Painter& p, float r) {
  ShadeFill(p, Shape::Circle(kO, r), [&](Vec2 v) {
    const float grit = ValueNoise(v * 0.1f, 51) * 0.5f + ValueNoise(v * 0.04f, 52) * 0.5f;
    const Color stone = Lerp(Hex(0x9AA0A3), Hex(0x6C7376), grit);
    // A worn groove round the face, as a millstone has.
    const float groove = 1 - Smooth(0, 3, std::fabs(v.Length() - r * 0.62f));
    return Darker(stone, groove * 0.3f);
  });
  Scatter rng(53);
  for (int i = 0; i < 46; ++i) {  // grains of lighter and darker stone
    const Vec2 c = ClockDirection(rng.Range(0, 360)) * std::sqrt(rng.Next()) * (r - 6);
    const bool light = i % 2 == 0;
    FastFill(p, Shape::Circle(c, rng.Range(1.2f, 2.8f)),
             light ? Hex(0xE2E5E6, 0.7f) : Hex(0x4A5053, 0.6f));
  }
  // Moss creeping in from the rim in soft clumps.
  for (int patch = 0; patch < 6; ++patch) {
    const float angle = patch * 60.0f + rng.Range(-20, 20);
    for (int k = 0; k < 5; ++k) {
      const float size = rng.Range(6, 11);
      const Vec2 c = ClockDirection(angle + rng.Range(-14, 14)) * (r - size - rng.Range(3, 10));
      p.Shadow(Shape::Circle(c, size), {}, 3, Lerp(Hex(0x5E8C3A), Hex(0x8DBE4F), rng.Next()));
    }
  }
  FastFill(p, Shape::Circle(kO, 9), Hex(0x4E5457));
  FastFill(p, Shape::Circle(kO, 5), Hex(0x2E3234));
  Crack(p, {12, 10}, {44, 38}, 1.6f, Hex(0x3E4345, 0.8f));
  Crack(p, {44, 38}, {58, 40}, 1.2f, Hex(0x3E4345, 0.7f));
  FinishDisc(p, kO, r, 0.8f, Hex(0x2E3436));
}

void CharredLog(Painter& p, float r) {
  const float face = Log(p, r, kCharred);
  // Embers glowing in the splits of the burnt wood.
  Scatter rng(61);
  for (int i = 0; i < 7; ++i) {
    const float angle = rng.Range(0, 360);
    const Vec2 from = ClockDirection(angle) * rng.Range(8, face * 0.4f);
    const Vec2 to = ClockDirection(angle + rng.Range(-12, 12)) * rng.Range(face * 0.6f, face);
    p.Shadow(Shape::Capsule(from, to, 2.2f), {}, 5, Hex(0xFF6A1F, 0.7f));
    Crack(p, from, to, 1.6f, Hex(0xFFB347));
  }
  FinishDisc(p, kO, r, 0.6f, Hex(kCharred.outline));
}

void FrostedLog(Painter& p, float r) {
  const float face = Log(p, r, kPine);
  // Frost on the cut face, thickest at its edge, with a glitter of crystals.
  ShadeFill(p, Shape::Circle(kO, face),
            [&](Vec2 v) { return Hex(0xE8F6FF, 0.6f * Smooth(face * 0.6f, face, v.Length())); });
  Scatter rng(71);
  for (int i = 0; i < 16; ++i) {
    const Vec2 c = ClockDirection(rng.Range(0, 360)) * rng.Range(face * 0.7f, face - 5);
    const float size = rng.Range(3, 5.5f);
    p.Fill(Star(c, size, size * 0.3f, 6, rng.Range(0, 30)), Hex(0xFFFFFF, 0.9f));
  }
  // Snow resting on the top of the bark.
  ShadeFill(p, Shape::Ring(kO, face - 2, r), [&](Vec2 v) {
    const float a = ClockAngle(v);
    const float fromTop = std::fabs(a > 180 ? a - 360 : a);
    const float lumps = 8 * ValueNoise({a * 0.2f, 0.3f}, 72);
    return Hex(0xFFFFFF, 1 - Smooth(48 + lumps, 62 + lumps, fromTop));
  });
  FinishDisc(p, kO, r, 0.8f, Hex(kPine.outline));
}

}  // namespace art::looks
