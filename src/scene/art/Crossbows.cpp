/*
 * Draws crossbows from a table of colour styles, either whole or as four separate sprites. The
 * shapes share one logical-pixel layout: DrawCrossbow paints them directly in it, while
 * MakeCrossbow shifts the limbs and the string so that each pivot falls on its sprite's origin,
 * and returns the same shift in world units as the offset. Placing the parts at their offsets
 * therefore rebuilds the layout. Styles change the colours and whether there is a gem, but not the
 * geometry.
 */
#include "scene/art/Crossbows.h"

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace art {
namespace {

// The light and dark colours are the two ends of a part's gradient; outlines are darkened further
// from the dark one.
struct CrossbowStyle {
  const char* name;
  Color stockLight, stockDark;
  Color metalLight, metalDark;
  Color limbLight, limbDark;
  Color string;
  Color gem;  // alpha 0: none
};

// clang-format off
const CrossbowStyle kStyles[] = {
  {"Woodland",   Hex(0xC98B4F), Hex(0x7A4A24), Hex(0xB0BAC4), Hex(0x5F6A75), Hex(0xA66A36), Hex(0x5E3518), Hex(0xF2E6CF), Hex(0, 0)},
  {"Ironbound",  Hex(0xB07440), Hex(0x5E3A1C), Hex(0xD5DCE2), Hex(0x4E5964), Hex(0x7D8894), Hex(0x3A434C), Hex(0xEDE7DA), Hex(0, 0)},
  {"Ranger",     Hex(0x6FAE5A), Hex(0x2F5E24), Hex(0xC9B58A), Hex(0x7A6440), Hex(0x4E8C3A), Hex(0x24461A), Hex(0xF5F0D8), Hex(0, 0)},
  {"Steelwing",  Hex(0xC6D0D9), Hex(0x66727E), Hex(0xF1F4F7), Hex(0x7E8A96), Hex(0xA9B6C2), Hex(0x4F5B67), Hex(0x2B2B2B), Hex(0x29B6F6)},
  {"Bronzeback", Hex(0xE0A060), Hex(0x8A4E1E), Hex(0xF3C98B), Hex(0x9A5B22), Hex(0xC88642), Hex(0x6E3C12), Hex(0xFFF3E0), Hex(0, 0)},
  {"Crimson",    Hex(0xE0484A), Hex(0x7A1418), Hex(0x3A3A40), Hex(0x141418), Hex(0xC62828), Hex(0x5A0A0E), Hex(0xFFE0E0), Hex(0xFFD54F)},
  {"Frostbite",  Hex(0xBFE9FF), Hex(0x4E9CCB), Hex(0xFFFFFF), Hex(0x90CAF9), Hex(0x81D4FA), Hex(0x2B7FB5), Hex(0xE1F5FE), Hex(0xE1F5FE)},
  {"Sunforge",   Hex(0xFFE082), Hex(0xC68400), Hex(0xFFF8E1), Hex(0xD4A017), Hex(0xFFCA28), Hex(0xA66B00), Hex(0xFFFFFF), Hex(0xE53935)},
  {"Obsidian",   Hex(0x4A4458), Hex(0x16131C), Hex(0x9D8CFF), Hex(0x4A3A9A), Hex(0x3A3446), Hex(0x0E0C12), Hex(0xB39DDB), Hex(0x7C4DFF)},
  {"Regal",      Hex(0x9C5BD6), Hex(0x3E1470), Hex(0xFFE48A), Hex(0xB8860B), Hex(0x7E3FC0), Hex(0x33105A), Hex(0xFFF3B0), Hex(0x43A047)},
  {"Wyrmfang",   Hex(0x4CAF50), Hex(0x1B4D1E), Hex(0xFF8A3D), Hex(0xA8360F), Hex(0x2E7D32), Hex(0x0E3311), Hex(0xFFCC80), Hex(0xFF3D00)},
  {"Starfall",   Hex(0x5C6BFF), Hex(0x1A1F7A), Hex(0xFFF59D), Hex(0xF9A825), Hex(0x00E5FF), Hex(0x2962FF), Hex(0xFFFFFF), Hex(0xFF4081)},
};
// clang-format on

// Layout in logical pixels, y down, crossbow origin at (0, 0).
const Vec2 kLimbRoot{14, -50}, kLimbTip{84, -18};
// Follows from kArrowRest and kArrowLength: 0.35 - 1.2 / 2 = -0.25 units, which is 25 pixels down.
// Changing either of them means changing this too.
constexpr float kNockY = 25;  // the arrow's rear end rests here (world -0.25)

// The table takes its size from its rows, so a missing or extra row stops the build here.
static_assert(std::size(kStyles) == kCrossbowCount, "kStyles needs kCrossbowCount crossbows");

// Gives an index that is valid for kStyles whatever comes in, so callers can use the result
// directly.
int Checked(int index) {
  if (index >= 0 && index < kCrossbowCount) return index;
  engine::Log::Warning("Art: no crossbow " + std::to_string(index) + "; drawing crossbow 0");
  return 0;
}

void DrawStock(Painter& p, const CrossbowStyle& s) {
  const Shape stock = Shape::Polygon({{-11, -58},
                                      {11, -58},
                                      {13, 20},
                                      {19, 48},
                                      {17, 72},
                                      {12, 75},
                                      {-12, 75},
                                      {-17, 72},
                                      {-19, 48},
                                      {-13, 20}});
  p.Shadow(stock, {2, 4}, 4, Hex(0, 0.3f));
  // Stroked before the fill, which hides the inner part of the line and leaves a dark rim.
  p.Stroke(stock, 2, Darker(s.stockDark, 0.5f));
  p.Fill(stock, Paint::Linear({-18, 0}, {18, 0}, s.stockLight, s.stockDark));
  // The rail the arrow rides on.
  p.Fill(Shape::Box({-5, -58, 10, 82}, 3), Darker(s.stockDark, 0.35f));
  p.Fill(Shape::Box({-2, -56, 4, 78}, 2), Darker(s.stockDark, 0.6f));
  // Butt plate and trigger.
  p.Fill(Shape::Box({-17, 66, 34, 9}, 4),
         Paint::Linear({0, 66}, {0, 75}, s.metalLight, s.metalDark));
  p.Fill(Shape::Capsule({0, 36}, {-3, 52}, 5), s.metalDark);
  p.Fill(Shape::Arc({0, 40}, 9, 12, 120, 120), s.metalDark);
  // The front block where the limbs are mounted.
  const Shape block = Shape::Box({-17, -64, 34, 18}, 5);
  p.Stroke(block, 1.5f, Darker(s.metalDark, 0.5f));
  // Painted after the rail, so the block covers the rail's front end.
  p.Fill(block, Paint::Linear({0, -64}, {0, -46}, s.metalLight, s.metalDark));
  for (int side = -1; side <= 1; side += 2) {
    p.Fill(Shape::Circle({side * 10.0f, -55}, 2.4f), Lighter(s.metalLight, 0.4f));
  }
  if (s.gem.a > 0) {
    // Four sides with a corner at 12 o'clock make a diamond from y = 44 to 56, the same span as
    // its gradient.
    const Shape gem = RegularPolygon({0, 50}, 6, 4);
    p.Shadow(gem, {}, 3, s.gem.WithAlpha(0.6f));
    p.Fill(gem, Paint::Linear({-6, 44}, {6, 56}, Lighter(s.gem, 0.5f), s.gem));
    p.Stroke(gem, 1, Darker(s.gem, 0.5f), engine::StrokeAlign::Inside);
  }
}

// A tapering curved limb from `root` out to `tip`; mirrored by `side`.
Shape LimbShape(float side) {
  std::vector<Vec2> top, bottom;
  for (int i = 0; i <= 12; ++i) {
    const float t = i / 12.0f;
    // The sine bows the limb upwards and is zero at both ends, so the centre line starts at
    // kLimbRoot and ends at kLimbTip, where the tip cap and the string are attached. Halfway along
    // the right limb, x = 49 and y = -34 - 14 * 0.8 = -45.2.
    const Vec2 mid{
        Lerp(kLimbRoot.x, kLimbTip.x, t) * side,
        Lerp(kLimbRoot.y, kLimbTip.y, t) - 14 * std::sin(t * engine::kPi) * (1 - t * 0.4f)};
    const float half = Lerp(7, 2.8f, t);
    top.push_back(mid + Vec2{0, -half});
    bottom.push_back(mid + Vec2{0, half});
  }
  // Walks the lower edge back from tip to root, so that the outline closes without crossing
  // itself.
  for (int i = 12; i >= 0; --i) top.push_back(bottom[i]);
  return Shape::Polygon(top);
}

void DrawLimb(Painter& p, const CrossbowStyle& s, float side) {
  const Shape limb = LimbShape(side);
  p.Shadow(limb, {2, 4}, 3, Hex(0, 0.25f));
  p.Stroke(limb, 1.8f, Darker(s.limbDark, 0.5f));
  p.Fill(limb, Paint::Linear({0, -72}, {0, -20}, s.limbLight, s.limbDark));
  const Vec2 tip{kLimbTip.x * side, kLimbTip.y};
  p.Fill(Shape::Circle(tip, 4),
         Paint::Linear(tip + Vec2{0, -4}, tip + Vec2{0, 4}, s.metalLight, s.metalDark));
  // The clamp is centred 16 pixels to the side, so it spans 11 to 21; in the whole picture the
  // front block, which ends at 17, covers its inner part.
  p.Fill(Shape::Box({side * 16 - 5, -60, 10, 14}, 3), s.metalDark);
}

void DrawString(Painter& p, const CrossbowStyle& s) {
  for (int side = -1; side <= 1; side += 2) {
    const Vec2 tip{kLimbTip.x * side, kLimbTip.y};
    // The darker, thicker strand goes underneath and shows as an outline around the lighter one.
    p.Fill(Shape::Capsule(tip, {0, kNockY}, 3.2f), Darker(s.string, 0.45f));
    p.Fill(Shape::Capsule(tip, {0, kNockY}, 1.8f), s.string);
  }
}

Vec2 ToWorld(Vec2 logical) {
  // World y points up, so its sign flips: (14, -50) becomes (0.14, 0.5).
  return {logical.x / kLogicalPerUnit, -logical.y / kLogicalPerUnit};
}

}  // namespace

const char* CrossbowName(int index) {
  return kStyles[Checked(index)].name;
}

void DrawCrossbow(Painter& p, int index) {
  const CrossbowStyle& s = kStyles[Checked(index)];
  // Back to front: the stock comes last and covers the limb roots and the middle of the string.
  DrawLimb(p, s, -1);
  DrawLimb(p, s, 1);
  DrawString(p, s);
  DrawStock(p, s);
}

CrossbowArt MakeCrossbow(int index) {
  const CrossbowStyle& s = kStyles[Checked(index)];
  CrossbowArt art;
  // Capturing `s` by value copies the whole style into the callback, though `s` itself is a
  // reference.
  art.center = PaintSprite({-22, -68, 22, 80}, [=](Painter& p) { DrawStock(p, s); });
  for (int side = -1; side <= 1; side += 2) {
    const Vec2 root{kLimbRoot.x * side, kLimbRoot.y};
    // Measured from the limb's root and mirrored for the left side. The right tip lies at (84 -
    // 14, -18 + 50) = (70, 32), so the box still has room for its cap and shadow. Moving kLimbRoot
    // or kLimbTip means checking these numbers again.
    const Extent box = side < 0 ? Extent{-76, -26, 20, 44} : Extent{-20, -26, 76, 44};
    SpritePtr limb = PaintSprite(box, [=](Painter& p) {
      // DrawLimb works in whole-crossbow coordinates; this shift brings the root to the sprite's
      // pivot.
      p.Translate(-root);
      DrawLimb(p, s, float(side));
    });
    (side < 0 ? art.left : art.right) = std::move(limb);
    (side < 0 ? art.leftOffset : art.rightOffset) = ToWorld(root);
  }
  const Vec2 stringPivot{0, kLimbTip.y};
  // From the pivot, the tips lie at y = 0 and the nock at 25 + 18 = 43; the extra 4 makes room for
  // the strand's thickness.
  art.string = PaintSprite({-88, -4, 88, kNockY - kLimbTip.y + 4}, [=](Painter& p) {
    p.Translate(-stringPivot);
    DrawString(p, s);
  });
  art.stringOffset = ToWorld(stringPivot);
  return art;
}

}  // namespace art
