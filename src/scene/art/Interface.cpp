/*
 * Builds panels, buttons, icons and the title badge at the requested size, keeping the results in
 * one cache. Each public function forms a key from its arguments and passes a maker that wraps a
 * paint callback in a sprite. The maker borrows the arguments by reference, so it has to run
 * before the function returns; the paint callback copies them, because painting can happen later.
 * Both button shapes share Raised for their finish.
 */
#include "scene/art/Interface.h"

#include <algorithm>

#include "scene/art/SpriteCache.h"

namespace art {
namespace {

SpriteCache& Cache() {
  // One cache serves all the functions here, so the word at the start of a key keeps, say, a pill
  // and a round button with equal numbers apart.
  static SpriteCache cache;
  return cache;
}

struct ButtonColors {
  Color top, bottom, lip;
};

ButtonColors ColorsOf(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green:
      return {Hex(0x7EE36B), Hex(0x37B24D), Hex(0x1F7A33)};
    case ButtonColor::Orange:
      return {Hex(0xFFC15E), Hex(0xFF8A1F), Hex(0xB85600)};
    case ButtonColor::Blue:
      return {Hex(0x6EC6FF), Hex(0x2F80ED), Hex(0x1A4F9E)};
    case ButtonColor::Red:
      return {Hex(0xFF7A7A), Hex(0xE53935), Hex(0x9A1B1B)};
    case ButtonColor::Grey:
      // Grey leaves the switch and takes the colours below, as would a value outside the enum.
      break;
  }
  return {Hex(0xC5CBD3), Hex(0x8E97A3), Hex(0x5D6570)};
}

// A raised shape: shadow, a darker lip a few pixels down, the gradient face,
// a soft highlight across its top half, and an outline.
void Raised(Painter& p, float w, float h, float radius, const ButtonColors& c) {
  // The lip is 8% of the height but at least 3 pixels: 8 for h = 100, 3 for h = 30. Face and
  // underside have the same size, with the underside moved down by the lip; for h = 100 they span
  // 1.5 to 90.5 and 9.5 to 98.5.
  const float lip = std::max(3.0f, h * 0.08f);
  const engine::Rect face{1.5f, 1.5f, w - 3, h - 3 - lip};
  const engine::Rect under{1.5f, 1.5f + lip, w - 3, h - 3 - lip};
  // Limited by the face, not the full height: a pill of h = 100 asks for 50 and gets 44.5.
  const float r = std::min(radius, face.h / 2);
  const Color outline = Darker(c.lip, 0.35f);
  p.Shadow(Shape::Box(under, r), {0, 1}, 1.5f, Hex(0, 0.3f));
  p.Fill(Shape::Box(under, r), c.lip);
  p.Fill(Shape::Box(face, r), Paint::Linear({0, face.y}, {0, face.y + face.h}, c.top, c.bottom));
  // The inset grows with the corner radius, to keep the highlight clear of the rounded ends.
  const engine::Rect shine{face.x + r * 0.35f + 2, face.y + 2.5f, face.w - r * 0.7f - 4,
                           face.h * 0.42f};
  p.Fill(Shape::Box(shine, std::min(r, shine.h / 2)),
         Paint::Linear({0, shine.y}, {0, shine.y + shine.h}, Hex(0xFFFFFF, 0.45f),
                       Hex(0xFFFFFF, 0.05f)));
  p.Stroke(Shape::Box({1.5f, 1.5f, w - 3, h - 3}, r), 1.5f, outline, engine::StrokeAlign::Center);
}

Extent Box(float w, float h) {
  return Extent::Around(w / 2, h / 2);
}

}  // namespace

SpritePtr Panel(float w, float h, float radius, Color top, Color bottom, Color outline) {
  // The key has to hold every argument that affects the picture; one left out would make different
  // panels share a sprite.
  return Cache().Get(CacheKey("panel", {w, h, radius}, {top, bottom, outline}), [&] {
    return PaintSprite(Box(w, h), [=](Painter& p) {
      p.Translate({-w / 2, -h / 2});
      // Leaves 3 pixels at the sides, 2 above and 6 below, where the shadow falls.
      const engine::Rect body{3, 2, w - 6, h - 8};
      // Half the shorter side is the largest usable radius: a 100 x 60 panel has a 94 x 52 body,
      // so a request for 40 becomes 26.
      const float r = std::min(radius, std::min(body.w, body.h) / 2);
      p.Shadow(Shape::Box(body, r), {0, 3}, 3, Hex(0, 0.3f));
      p.Fill(Shape::Box(body, r), Paint::Linear({0, body.y}, {0, body.y + body.h}, top, bottom));
      // The light line sits 2.5 pixels in, just clear of the 2 pixel outline. Its radius shrinks
      // by the same amount to keep the corners concentric, and stops at 0 for sharp ones.
      p.Stroke(Shape::Box({body.x + 2.5f, body.y + 2.5f, body.w - 5, body.h - 5},
                          std::max(r - 2.5f, 0.0f)),
               1.2f, Hex(0xFFFFFF, 0.18f), engine::StrokeAlign::Inside);
      p.Stroke(Shape::Box(body, r), 2, outline, engine::StrokeAlign::Inside);
    });
  });
}

SpritePtr PillButton(float w, float h, ButtonColor color) {
  return Cache().Get(CacheKey("pill", {w, h, float(color)}), [&] {
    return PaintSprite(Box(w, h), [=](Painter& p) {
      // Moves the origin from the centre to the top left corner, where Raised expects it.
      p.Translate({-w / 2, -h / 2});
      Raised(p, w, h, h / 2, ColorsOf(color));
    });
  });
}

SpritePtr RoundButton(float d, ButtonColor color) {
  return Cache().Get(CacheKey("round", {d, float(color)}), [&] {
    return PaintSprite(Box(d, d), [=](Painter& p) {
      p.Translate({-d / 2, -d / 2});
      Raised(p, d, d, d / 2, ColorsOf(color));
    });
  });
}

SpritePtr Icon(IconKind kind, float size, Color color) {
  return Cache().Get(CacheKey("icon", {float(kind), size}, {color}), [&] {
    return PaintSprite(Box(size, size), [=](Painter& p) {
      // The icon is drawn for a 100 pixel box; dividing by 108 adds 4 pixels on each side for
      // outline and shadow. At size 54 the scale is 0.5.
      p.Scale({size / 108, size / 108});
      DrawIcon(p, kind, color);
    });
  });
}

SpritePtr LogoBadge(float w, float h, Color accent) {
  return Cache().Get(CacheKey("logo", {w, h}, {accent}), [&] {
    return PaintSprite(Box(w, h), [=](Painter& p) {
      // For 400 x 100 this gives hw = 198, hh = 46 and tail = 32; from w = 500 on the tail stays
      // at 40. The origin remains at the centre here.
      const float hw = w / 2 - 2, hh = h / 2 - 4, tail = std::min(w * 0.08f, 40.0f);
      // Ribbon ends behind the badge.
      for (int side = -1; side <= 1; side += 2) {
        const Shape end = Shape::Polygon({{side * (hw - tail * 2), -hh * 0.2f},
                                          {side * hw, -hh * 0.2f},
                                          {side * (hw - tail * 0.7f), hh * 0.35f},
                                          {side * hw, hh * 0.9f},
                                          {side * (hw - tail * 2), hh * 0.9f}});
        p.Fill(end, Darker(accent, 0.35f));
        p.Stroke(end, 2, Darker(accent, 0.6f), engine::StrokeAlign::Inside);
      }
      // With those numbers the body ends at x = 166 while the ribbon starts at 134, so its inner
      // end is tucked behind.
      const engine::Rect body{-hw + tail, -hh, 2 * (hw - tail), 2 * hh * 0.8f};
      p.Shadow(Shape::Box(body, hh * 0.45f), {0, 4}, 4, Hex(0, 0.35f));
      p.Fill(Shape::Box(body, hh * 0.45f),
             Paint::Linear({0, body.y}, {0, body.y + body.h}, Lighter(accent, 0.35f),
                           Darker(accent, 0.15f)));
      p.Stroke(Shape::Box({body.x + 5, body.y + 5, body.w - 10, body.h - 10}, hh * 0.35f), 2,
               Hex(0xFFFFFF, 0.55f), engine::StrokeAlign::Center);
      p.Stroke(Shape::Box(body, hh * 0.45f), 2.5f, Darker(accent, 0.6f),
               engine::StrokeAlign::Inside);
    });
  });
}

}  // namespace art
