/*
 * Paints the arrows from a table of styles: colours plus a head shape, a fletching shape and a
 * shaft pattern. DrawArrow looks up the style and draws shaft, fletching and head in that order,
 * each over the one before. MakeArrow runs that whole drawing three times through different
 * windows to get the intact front half, the rear half and the broken front half. All coordinates
 * share one layout centred on the origin, so the front and rear halves meet at y = 0.
 */
#include "scene/art/Arrows.h"

#include <string>

#include "engine/platform/Log.h"

namespace art {
namespace {

enum class Head { Broad, Bodkin, Leaf, Flame, Crystal, Barbed, Round, Jagged };
enum class Fletch { Vanes, Feathers, Round, Fins };
enum class Pattern { Plain, Grain, Stripes, Weave, Rainbow };

// The shaft and head shade from their light colour on the left to the dark one on the right. The
// fletching fades from `fletchA` at its front to `fletchB` at its back, except in the Rainbow
// pattern, where `fletchA` colours the left vane and `fletchB` the right.
struct ArrowStyle {
  const char* name;
  Color shaftLight, shaftDark;
  Color headLight, headDark;
  Color fletchA, fletchB;
  Head head;
  Fletch fletch;
  Pattern pattern;
};

// clang-format off
const ArrowStyle kStyles[] = {
  {"Classic",  Hex(0xE0A868), Hex(0xA86C34), Hex(0xE8ECEF), Hex(0x7C8792), Hex(0xE53935), Hex(0xFFFFFF), Head::Broad,   Fletch::Vanes,    Pattern::Grain},
  {"Steel",    Hex(0xE3E8EC), Hex(0x8A96A2), Hex(0xB9C3CC), Hex(0x3E4852), Hex(0x37414B), Hex(0x90A4AE), Head::Bodkin,  Fletch::Fins,     Pattern::Plain},
  {"Golden",   Hex(0xFFE48A), Hex(0xD09A10), Hex(0xFFF3B0), Hex(0xC98A00), Hex(0xFFFFFF), Hex(0xFFD54F), Head::Leaf,    Fletch::Vanes,    Pattern::Plain},
  {"Fire",     Hex(0xB0322A), Hex(0x5E1410), Hex(0xFFEB3B), Hex(0xFF5722), Hex(0xFF9800), Hex(0xFFEB3B), Head::Flame,   Fletch::Feathers, Pattern::Plain},
  {"Ice",      Hex(0xD4F1FF), Hex(0x7CC4E8), Hex(0xFFFFFF), Hex(0x29B6F6), Hex(0xFFFFFF), Hex(0x81D4FA), Head::Crystal, Fletch::Fins,     Pattern::Plain},
  {"Venom",    Hex(0x4E8B3A), Hex(0x23451A), Hex(0xD4FF5A), Hex(0x64B21E), Hex(0x7B3FA0), Hex(0xB4E33D), Head::Barbed,  Fletch::Vanes,    Pattern::Plain},
  {"Bluejay",  Hex(0xF0C58E), Hex(0xB07A42), Hex(0xE8ECEF), Hex(0x6F7B86), Hex(0x1E88E5), Hex(0x90CAF9), Head::Broad,   Fletch::Feathers, Pattern::Grain},
  {"Candy",    Hex(0xFFFFFF), Hex(0xE0E0E0), Hex(0xFF8AC4), Hex(0xE0407F), Hex(0x6EE7C8), Hex(0xFFFFFF), Head::Round,   Fletch::Round,    Pattern::Stripes},
  {"Carbon",   Hex(0x4A4F57), Hex(0x15171A), Hex(0xD8DEE4), Hex(0x5D6770), Hex(0xD7FF1F), Hex(0x222222), Head::Bodkin,  Fletch::Fins,     Pattern::Weave},
  {"Royal",    Hex(0x9C5BD6), Hex(0x4A1F7A), Hex(0xFFE48A), Hex(0xC98A00), Hex(0x7E3FC0), Hex(0xFFD54F), Head::Leaf,    Fletch::Feathers, Pattern::Plain},
  {"Bone",     Hex(0xF6EEDC), Hex(0xCDBE9C), Hex(0xFFFBF0), Hex(0xB8A77F), Hex(0x8D7B68), Hex(0xD9CBB8), Head::Jagged,  Fletch::Feathers, Pattern::Plain},
  {"Rainbow",  Hex(0xFFFFFF), Hex(0xDDDDDD), Hex(0xFFFFFF), Hex(0xA0AEC0), Hex(0xFF4D6D), Hex(0x4DA6FF), Head::Crystal, Fletch::Round,    Pattern::Rainbow},
};
// clang-format on

// The arrow's layout in logical pixels, y down, centre at the origin.
constexpr float kTip = -60, kHeadBase = -43, kNock = 60, kHalfShaft = 3.5f;
// Nominal span of the vanes: feathers begin 4 pixels further forward and fins end 2 further back,
// still short of the nock at 60.
constexpr float kFletchTop = 28, kFletchBottom = 55;

// Checked tests an index against kArrowTypeCount alone, so a shorter table would be read past its
// end.
static_assert(std::size(kStyles) == kArrowTypeCount, "kStyles needs kArrowTypeCount arrows");

// Turns an index outside the table into type 0 with a warning, so an unknown type still gets a
// picture.
int Checked(int index) {
  if (index >= 0 && index < kArrowTypeCount) return index;
  engine::Log::Warning("Art: no arrow type " + std::to_string(index) + "; drawing type 0");
  return 0;
}

// Blends through six hues as `t` goes from 0 to 1. At 0.5, `f` is 2.5, halfway between the third
// and fourth hue. At 1, `f` is 5, and the cap on `i` keeps `i + 1` on the last hue instead of past
// it.
Color Rainbow(float t) {
  const Color hues[] = {Hex(0xFF4D6D), Hex(0xFFA94D), Hex(0xFFE14D),
                        Hex(0x5CE07A), Hex(0x4DA6FF), Hex(0x9B6DFF)};
  const float f = Clamp01(t) * 5;
  const int i = std::min(int(f), 4);
  return Lerp(hues[i], hues[i + 1], f - i);
}

void DrawShaft(Painter& p, const ArrowStyle& s) {
  const Shape shaft = Shape::Box({-kHalfShaft, kHeadBase, 2 * kHalfShaft, kNock - kHeadBase}, 2);
  const Color outline = Darker(s.shaftDark, 0.45f);
  // One pixel wider on each side than the shaft and filled first, so only its edges remain visible
  // as the outline.
  p.Fill(Shape::Box({-kHalfShaft - 1, kHeadBase, 2 * kHalfShaft + 2, kNock - kHeadBase}, 3),
         outline);
  ShadeFill(p, shaft, [&](Vec2 v) {
    const float across = (v.x + kHalfShaft) / (2 * kHalfShaft);  // light from the left
    Color c = Lerp(s.shaftLight, s.shaftDark, Smooth(0.2f, 1.0f, across));
    switch (s.pattern) {
      case Pattern::Grain:
        // The noise changes much more slowly along the shaft than across it, which stretches it
        // into lengthwise streaks.
        c = Darker(c, 0.12f * ValueNoise({v.x * 0.8f, v.y * 0.06f}, 4));
        break;
      case Pattern::Stripes:
        // Slanted bands, 5 pixels in every 10. The 200 keeps the value positive, because fmod
        // keeps the sign of its input: at y = -43, x = 0 it gives 157, remainder 7, so no stripe,
        // while a bare -43 would give -3 and always pass the test.
        if (std::fmod(v.y - v.x * 0.8f + 200, 10) < 5)
          c = Lerp(Hex(0xFF4F8B), Hex(0xC2185B), across);
        break;
      case Pattern::Weave:
        // A checkerboard of 3-pixel squares, with every other one lightened.
        if ((int(std::floor((v.y + 200) / 3)) + int(std::floor((v.x + 10) / 3))) % 2)
          c = Lighter(c, 0.1f);
        break;
      case Pattern::Rainbow:
        // Pure hue at the left edge, with up to 40 percent of the darkened shaft colour mixed in
        // towards the right.
        c = Lerp(Rainbow((v.y - kHeadBase) / (kNock - kHeadBase)), Darker(c, 0.3f), across * 0.4f);
        break;
      case Pattern::Plain:
        break;
    }
    return c;
  });
  p.Fill(Shape::Box({-kHalfShaft - 1, kNock - 4, 2 * kHalfShaft + 2, 4}, 1.5f),
         Darker(s.fletchA, 0.3f));
}

void DrawFletching(Painter& p, const ArrowStyle& s) {
  const Color outline = Darker(s.fletchA, 0.5f);
  // Each shape is written once for the right side; `side` mirrors it to the left.
  for (int side = -1; side <= 1; side += 2) {
    std::vector<Vec2> vane;
    switch (s.fletch) {
      case Fletch::Vanes:
        vane = {{side * 3.0f, kFletchTop},
                {side * 10.5f, kFletchBottom - 4},
                {side * 10.5f, kFletchBottom},
                {side * 3.0f, kFletchBottom - 3}};
        break;
      case Fletch::Feathers:
        for (int i = 0; i <= 8; ++i) {
          const float t = i / 8.0f;
          // The sine covers only 0.85 of a half turn, so the feather is widest past its middle and
          // still about 7 pixels out at its end. The point added after the loop brings it back to
          // the shaft.
          vane.push_back({side * (3 + 8.5f * std::sin(t * engine::kPi * 0.85f)),
                          kFletchTop - 4 + t * (kFletchBottom - kFletchTop + 4)});
        }
        vane.push_back({side * 3.0f, kFletchBottom});
        break;
      case Fletch::Round:
        for (int i = 0; i <= 10; ++i) {
          const float t = i / 10.0f;
          // A full half turn of sine, so the outline returns to the shaft at both ends by itself.
          vane.push_back({side * (3 + 8 * std::sin(t * engine::kPi)),
                          kFletchTop + t * (kFletchBottom - kFletchTop)});
        }
        break;
      case Fletch::Fins:
        vane = {{side * 3.0f, kFletchTop + 6},
                {side * 9.5f, kFletchBottom - 2},
                {side * 9.5f, kFletchBottom + 2},
                {side * 3.0f, kFletchBottom}};
        break;
    }
    const Shape shape = Shape::Polygon(vane);
    // Stroked before the fill, which then covers the part of the line that falls inside the shape.
    p.Stroke(shape, 1.2f, outline);
    const Color a = s.pattern == Pattern::Rainbow ? (side < 0 ? s.fletchA : s.fletchB) : s.fletchA;
    const Color b = s.pattern == Pattern::Rainbow ? Lighter(a, 0.3f) : s.fletchB;
    p.Fill(shape, Paint::Linear({0, kFletchTop}, {0, kFletchBottom}, a, b));
    if (s.fletch == Fletch::Feathers) {
      // Barbs at y = 30, 35, 40, 45 and 50.
      for (float y = kFletchTop + 2; y < kFletchBottom - 2; y += 5) {
        p.Fill(Shape::Capsule({side * 3.5f, y}, {side * 8.0f, y + 3}, 0.8f), Darker(a, 0.25f));
      }
    }
  }
  // The middle vane, seen edge on.
  p.Fill(Shape::Box({-1.2f, kFletchTop + 2, 2.4f, kFletchBottom - kFletchTop - 2}, 1),
         Darker(s.fletchA, 0.2f));
}

// Corner points listed from the tip around the right side and back up the left, mirrored about x =
// 0. With y pointing down, adding to `t` or `b` moves towards the nock. The corners lie within 8
// pixels of the middle, which the sprite windows in MakeArrow rely on.
std::vector<Vec2> HeadOutline(Head head) {
  const float t = kTip, b = kHeadBase;
  switch (head) {
    case Head::Broad:
      return {{0, t}, {8, b + 1}, {5, b + 3}, {3.5f, b}, {-3.5f, b}, {-5, b + 3}, {-8, b + 1}};
    case Head::Bodkin:
      return {{0, t}, {4.5f, b - 4}, {4.5f, b + 1}, {-4.5f, b + 1}, {-4.5f, b - 4}};
    case Head::Leaf:
      return {{0, t},         {5.5f, t + 8}, {7, b - 3},    {3.5f, b + 1},
              {-3.5f, b + 1}, {-7, b - 3},   {-5.5f, t + 8}};
    case Head::Flame:
      return {{0, t - 1}, {3, t + 6},  {7.5f, t + 4}, {6, b - 2},     {8, b + 2}, {3.5f, b},
              {-3.5f, b}, {-8, b + 2}, {-6, b - 2},   {-7.5f, t + 4}, {-3, t + 6}};
    case Head::Crystal:
      return {{0, t}, {7, t + 9}, {4, b + 1}, {-4, b + 1}, {-7, t + 9}};
    case Head::Barbed:
      return {{0, t},         {5, t + 8},  {3, t + 9},  {8, b + 2}, {3.5f, b - 1},
              {-3.5f, b - 1}, {-8, b + 2}, {-3, t + 9}, {-5, t + 8}};
    case Head::Round:
      return {{0, t},      {4, t + 1.5f}, {7, t + 6},  {7, b - 4},    {4, b + 1},
              {-4, b + 1}, {-7, b - 4},   {-7, t + 6}, {-4, t + 1.5f}};
    case Head::Jagged:
      return {{0, t},        {4, t + 5},  {3, t + 7}, {7, t + 11},    {5, t + 13},
              {7.5f, b + 1}, {3.5f, b},   {-3.5f, b}, {-7.5f, b + 1}, {-5, t + 13},
              {-7, t + 11},  {-3, t + 7}, {-4, t + 5}};
  }
  // Reached only by a value outside the enum, since every Head returns above.
  return {};
}

void DrawHead(Painter& p, const ArrowStyle& s, bool broken) {
  const Shape head = Shape::Polygon(HeadOutline(s.head));
  p.Stroke(head, 1.5f, Darker(s.headDark, 0.5f));
  p.Fill(head, Paint::Linear({-6, 0}, {6, 0}, s.headLight, s.headDark));
  // A bright bevel down the middle.
  p.Fill(Shape::Polygon({{0, kTip + 2}, {1.6f, kHeadBase - 2}, {-1.2f, kHeadBase - 2}}),
         Lighter(s.headLight, 0.5f).WithAlpha(0.7f));
  if (s.head == Head::Flame) {
    p.Shadow(head, {}, 3, Hex(0xFF7043, 0.5f));
    p.Fill(Shape::Polygon({{0, kTip + 4}, {3.5f, kHeadBase}, {-3.5f, kHeadBase}}),
           Hex(0xFFF59D, 0.9f));
  }
  if (broken) {
    // A dark zigzag crack from near the tip to the base, drawn last so that it lies over the bevel
    // and any flame.
    p.Fill(Shape::Polygon({{-2, kTip + 5},
                           {2.5f, kTip + 9},
                           {-1, kTip + 11},
                           {3, kHeadBase},
                           {1.5f, kHeadBase},
                           {-2.5f, kTip + 11},
                           {1, kTip + 9},
                           {-3, kTip + 6}}),
           Hex(0x1A1A1A, 0.8f));
  }
}

// Darkens everything drawn so far: the look of a spent, broken arrow.
void Dim(Painter& p, float factor) {
  // Scales the first three bytes of each four-byte pixel and leaves the fourth alone: at 0.7 a
  // value of 200 becomes 140. The factor must stay between 0 and 1, or the result may not fit the
  // byte.
  engine::Image& image = p.image();
  for (int y = 0; y < image.height(); ++y) {
    uint8_t* px = image.PixelAt(0, y);
    for (int x = 0; x < image.width(); ++x, px += 4) {
      for (int k = 0; k < 3; ++k) px[k] = uint8_t(px[k] * factor);
    }
  }
}

}  // namespace

const char* ArrowName(int index) {
  return kStyles[Checked(index)].name;
}

void DrawArrow(Painter& p, int index, bool broken) {
  const ArrowStyle& s = kStyles[Checked(index)];
  DrawShaft(p, s);
  DrawFletching(p, s);
  if (!broken) {
    DrawHead(p, s, false);
    return;
  }
  // The head folds over to one side where it meets the shaft.
  p.Save();
  // Moves the origin to a pivot 2 pixels inside the shaft, turns, and moves back, so the head
  // swings about that point and stays attached. The tip, 19 pixels away, shifts about 5 to the
  // side. Save and Restore keep the turn from reaching later drawing.
  p.Translate({0, kHeadBase + 2});
  p.Rotate(-16);
  p.Translate({0, -kHeadBase - 2});
  DrawHead(p, s, true);
  p.Restore();
}

ArrowArt MakeArrow(int index) {
  // Checked before the three drawings, so a bad index warns once, not three times.
  index = Checked(index);
  ArrowArt art;
  // The window starts a pixel above kTip because the flame head reaches that far.
  art.single = PaintSprite({-10, kTip - 1, 10, 0}, [=](Painter& p) { DrawArrow(p, index); });
  // Wider than the window above, as feathers reach 11.5 pixels from the middle.
  art.down = PaintSprite({-12, 0, 12, kNock}, [=](Painter& p) { DrawArrow(p, index); });
  art.up = PaintSprite({-12, kTip - 1, 12, 0}, [=](Painter& p) {
    DrawArrow(p, index, true);
    // Works on the finished pixels, so it has to follow the drawing.
    Dim(p, 0.7f);
  });
  return art;
}

SpritePtr MakeArrowIcon() {
  return PaintSprite(Extent::Around(6, 20), [](Painter& p) {
    const Color ink = Hex(0xFFFFFF), edge = Hex(0x000000, 0.35f);
    const Shape head = Shape::Polygon({{0, -20}, {5.5f, -11}, {-5.5f, -11}});
    const Shape shaft = Shape::Box({-1.5f, -12, 3, 26}, 1);
    const Shape tail =
        Shape::Polygon({{0, 10}, {5.5f, 15}, {5.5f, 20}, {0, 16}, {-5.5f, 20}, {-5.5f, 15}});
    // All the outlines go down before any fill, so the white of one part hides the edges of its
    // neighbours where they overlap, and the three shapes read as one arrow.
    for (const Shape* s : {&head, &shaft, &tail}) p.Stroke(*s, 0.8f, edge);
    for (const Shape* s : {&head, &shaft, &tail}) p.Fill(*s, ink);
  });
}

}  // namespace art
