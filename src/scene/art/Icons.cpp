/*
 * Describes each icon as a few simple shapes and paints them all with one common finish. GlyphOf
 * turns a kind into a Glyph, whose coordinates are centred on the origin with y down, and DrawIcon
 * lays down shadows, outlines, fills and accents in that order. The coin is the exception: it has
 * its own colours, so DrawIcon hands it to DrawCoin before any glyph is asked for.
 */
#include <cmath>
#include <vector>

#include "scene/art/Coins.h"
#include "scene/art/Interface.h"

namespace art {
namespace {

// A glyph is made of plain parts in the icon's colour and accents a shade darker.
struct Glyph {
  // Order matters within each list, since later shapes are painted over earlier ones.
  std::vector<Shape> parts;
  std::vector<Shape> accents;
};

Shape TurnedBox(float clockDegrees, float from, float to, float halfWidth) {
  // The second vector is the first turned by a quarter, so the corners can be given as distance
  // along and across. The far end has 75% of the width: a half width of 9 gives 18 at the near end
  // and 13.5 at the far one.
  const Vec2 along = ClockDirection(clockDegrees), across{-along.y, along.x};
  return Shape::Polygon(
      {along * from + across * halfWidth, along * to + across * (halfWidth * 0.75f),
       along * to - across * (halfWidth * 0.75f), along * from - across * halfWidth});
}

Shape Speaker() {
  return Shape::Polygon({{-36, -13}, {-18, -13}, {2, -32}, {2, 32}, {-18, 13}, {-36, 13}});
}

Glyph GlyphOf(IconKind kind) {
  switch (kind) {
    case IconKind::Gear: {
      Glyph g{{Shape::Ring({}, 14, 32)}, {}};
      // Eight teeth, 45 degrees apart, start at 26, inside the ring's outer radius of 32, so that
      // no gap shows where they join it.
      for (int i = 0; i < 8; ++i) g.parts.push_back(TurnedBox(i * 45.0f, 26, 44, 9));
      return g;
    }
    case IconKind::Pause:
      return {{Shape::Box({-26, -34, 18, 68}, 5), Shape::Box({8, -34, 18, 68}, 5)}, {}};
    case IconKind::Play:
      return {{Shape::Polygon({{-22, -36}, {36, 0}, {-22, 36}})}, {}};
    case IconKind::PlayBackward:
      return {{Shape::Polygon({{22, -36}, {-36, 0}, {22, 36}})}, {}};
    case IconKind::Back:
      return {{Shape::Polygon(
                  {{-40, 0}, {-6, -32}, {-6, -14}, {38, -14}, {38, 14}, {-6, 14}, {-6, 32}})},
              {}};
    case IconKind::Star:
      return {{Star({0, 3}, 44, 20, 5)}, {}};
    case IconKind::Trophy:
      return {{Shape::Polygon({{-28, -38}, {28, -38}, {24, -4}, {10, 10}, {-10, 10}, {-24, -4}}),
               Shape::Arc({-26, -20}, 8, 15, 180, 180), Shape::Arc({26, -20}, 8, 15, 0, 180),
               Shape::Box({-7, 8, 14, 18}), Shape::Box({-24, 24, 48, 14}, 4)},
              {Star({0, -18}, 11, 5, 5)}};
    case IconKind::Gift:
      return {{Shape::Box({-36, -12, 72, 48}, 5), Shape::Box({-40, -28, 80, 16}, 4)},
              {Shape::Box({-7, -28, 14, 64}), Shape::Ring({-13, -36}, 4, 11),
               Shape::Ring({13, -36}, 4, 11)}};
    case IconKind::SpeakerOn:
      return {{Speaker(), Shape::Arc({6, 0}, 12, 20, 40, 100), Shape::Arc({6, 0}, 27, 35, 40, 100)},
              {}};
    case IconKind::SpeakerOff:
      // The two strokes of the cross meet at (27, 0), to the right of the speaker's edge at x = 2.
      return {{Speaker(), Shape::Capsule({14, -16}, {40, 16}, 10),
               Shape::Capsule({14, 16}, {40, -16}, 10)},
              {}};
    case IconKind::Lock:
      // The straight legs reach down to y = -2 and the body starts at -6, so the overlap hides the
      // joint.
      return {{Shape::Arc({0, -10}, 16, 27, 270, 180), Shape::Box({-27, -12, 10, 10}),
               Shape::Box({17, -12, 10, 10}), Shape::Box({-36, -6, 72, 48}, 8)},
              {Shape::Circle({0, 12}, 8), Shape::Box({-4, 14, 8, 16}, 2)}};
    case IconKind::Check:
      // Both strokes share the point (-10, 26), which closes the corner with a round joint.
      return {{Shape::Capsule({-32, 2}, {-10, 26}, 16), Shape::Capsule({-10, 26}, {34, -26}, 16)},
              {}};
    case IconKind::Skull:
      return {{Shape::Circle({0, -8}, 36), Shape::Box({-20, 16, 40, 22}, 6)},
              {Shape::Circle({-14, -8}, 10), Shape::Circle({14, -8}, 10),
               Shape::Polygon({{0, 6}, {6, 16}, {-6, 16}}), Shape::Box({-11, 28, 4, 10}),
               Shape::Box({-2, 28, 4, 10}), Shape::Box({7, 28, 4, 10})}};
    case IconKind::Dot:
      return {{Shape::Circle({}, 30)}, {}};
    case IconKind::Bag:
      return {{Shape::Arc({0, -14}, 13, 21, 270, 180), Shape::Box({-38, -16, 76, 56}, 9)},
              {Shape::Box({-38, -16, 76, 10}, 4)}};
    case IconKind::Shield: {
      std::vector<Vec2> outline = {{-36, -30}, {0, -42}, {36, -30}};
      // Traces the right side from the shoulder (36, -30) to the bottom point (0, 42). At t = 0.5
      // it passes (16.2, -4).
      for (int i = 0; i <= 10; ++i) {
        const float t = i / 10.0f;
        outline.push_back(
            {36 * (1 - t) * (1 - t * 0.2f), -30 + t * 72 - 10 * std::sin(t * engine::kPi)});
      }
      // The side's points start at index 3, after the three top ones. They are mirrored from the
      // bottom up to close the outline; i = 10 is left out because the bottom point lies on the
      // axis.
      for (int i = 9; i >= 0; --i) outline.push_back({-outline[3 + i].x, outline[3 + i].y});
      return {{Shape::Polygon(outline)},
              {Shape::Box({-5, -24, 10, 50}, 2), Shape::Box({-24, -8, 48, 10}, 2)}};
    }
    // Yields an empty glyph, as DrawIcon deals with the coin itself.
    case IconKind::Coin:
      break;
  }
  return {};
}

}  // namespace

void DrawIcon(Painter& p, IconKind kind, Color color) {
  if (kind == IconKind::Coin) {
    p.Shadow(Shape::Circle({0, 4}, 42), {}, 3, Hex(0, 0.3f));
    DrawCoin(p, CoinLook::StarGold, 42);
    return;
  }
  const Glyph glyph = GlyphOf(kind);
  // Scaling by the colour's own alpha lets the outline fade along with a translucent icon.
  const Color edge = Darker(color, 0.55f).WithAlpha(0.8f * color.a);
  // Each pass covers all parts before the next begins. Drawn part by part, a later shadow or
  // outline would cut across an earlier fill; this way the overlapping parts read as one
  // silhouette.
  for (const Shape& s : glyph.parts) p.Shadow(s, {0, 5}, 3, Hex(0, 0.3f));
  for (const Shape& s : glyph.parts) p.Stroke(s, 3, edge);
  for (const Shape& s : glyph.parts) {
    // The gradient spans the whole icon rather than one part, so neighbouring parts match in shade
    // where they meet.
    p.Fill(s, Paint::Linear({0, -45}, {0, 45}, Lighter(color, 0.15f), Darker(color, 0.12f)));
  }
  for (const Shape& s : glyph.accents) p.Fill(s, Darker(color, 0.35f));
}

}  // namespace art
