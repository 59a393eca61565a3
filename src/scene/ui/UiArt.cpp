/*
 * Paints the interface's simple shapes in code and hands them out as shared sprites. Each public
 * function builds a text key from its parameters and passes it with a drawing function to Cached,
 * which paints only on the first request. Sizes are logical units, and the emblem's parts are all
 * fractions of its size, so it scales as a whole.
 */
#include "scene/ui/UiArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/render/Painter.h"

namespace ui_art {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Rect;
using engine::Shape;
using engine::SpritePtr;
using engine::Vec2;

namespace {

Color Grey(float v, float a = 1) {
  return {v, v, v, a};
}

// Equal requests share one sprite for the life of the program.
template <class Draw>
SpritePtr Cached(const std::string& key, Vec2 size, float artScale, Draw&& draw) {
  static std::map<std::string, SpritePtr> sprites;
  // On a hit the drawing function is ignored, so whatever changes the picture must be part of the
  // key.
  if (auto it = sprites.find(key); it != sprites.end()) return it->second;
  engine::ArtSpec art;
  art.logicalSize = size;
  art.artScale = artScale;
  SpritePtr sprite = engine::Sprite::Paint(art, draw);
  sprites.emplace(key, sprite);
  return sprite;
}

std::string Key(const char* kind, float a, float b = 0, float c = 0) {
  return std::string(kind) + ":" + std::to_string(a) + ":" + std::to_string(b) + ":" +
         std::to_string(c);
}

// Degrees run clockwise from the top, with y growing downwards: radius 10 at 0 gives a point 10
// above the centre, and at 90 one 10 to its right.
Vec2 OnCircle(Vec2 center, float radius, float clockDegrees) {
  const float rad = clockDegrees * 3.14159265f / 180;
  return {center.x + std::sin(rad) * radius, center.y - std::cos(rad) * radius};
}

// An arrow stuck in the emblem's disc, pointing at its centre: the shaft and
// two feathers swept back from its tail.
void DrawStuckArrow(Painter& p, Vec2 center, float inner, float outer, float clock, float s) {
  const Vec2 tip = OnCircle(center, inner, clock);
  const Vec2 tail = OnCircle(center, outer, clock);
  p.Fill(Shape::Capsule(tip, tail, s * 0.024f), Color::Rgb(0x6b4424));
  const float length = s * 0.1f;
  // One feather on each side of the shaft: its outer corners are turned 9 degrees away from the
  // shaft's angle.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 rootNear = OnCircle(center, outer - length, clock);
    const Vec2 rootFar = tail;
    const float spread = side * 9;
    const Vec2 tipNear = OnCircle(center, outer - length * 0.55f, clock + spread);
    const Vec2 tipFar = OnCircle(center, outer + length * 0.35f, clock + spread);
    p.Fill(Shape::Polygon({rootNear, tipNear, tipFar, rootFar}), Color::Rgb(0xff5a6e));
  }
}

void DrawEmblem(Painter& p, float s) {
  const Vec2 c{s / 2, s / 2};
  const float r = s * 0.3f;
  p.Shadow(Shape::Circle(c, r), {0, s * 0.02f}, s * 0.04f, Grey(0, 0.45f));
  const Color rings[] = {Color::Rgb(0xe84a5f), Color::Rgb(0xfff4e3), Color::Rgb(0xe84a5f),
                         Color::Rgb(0xfff4e3)};
  // Painted from the largest down, since each ring covers the middle of the one before. The radii
  // are 1, 0.78, 0.56 and 0.34 of r; at size 100 that is 30, 23.4, 16.8 and 10.2.
  for (int i = 0; i < 4; ++i) {
    p.Fill(Shape::Circle(c, r * (1 - 0.22f * static_cast<float>(i))), rings[i]);
  }
  p.Fill(Shape::Circle(c, r * 0.14f), Color::Rgb(0xffc23d));
  p.Stroke(Shape::Circle(c, r), s * 0.012f, Color::Rgb(0x7a1f33));
  // The tips end at 0.24 of the size, inside the disc's 0.3. Feathers reach 0.45 + 0.035 = 0.485,
  // just within the sprite's half width of 0.5.
  for (float clock : {30.0f, 150.0f, 265.0f}) DrawStuckArrow(p, c, r * 0.8f, s * 0.45f, clock, s);
}

}  // namespace

SpritePtr Flat(Vec2 size, float radius) {
  return Cached(Key("flat", size.x, size.y, radius), size, 2, [=](Painter& p) {
    // Plain white, so that the colour of the image showing it decides the tint.
    p.Fill(Shape::Box({0, 0, size.x, size.y}, radius), Grey(1));
  });
}

SpritePtr Disc(float diameter) {
  return Cached(Key("disc", diameter), {diameter, diameter}, 2, [=](Painter& p) {
    const float r = diameter / 2;
    p.Fill(Shape::Circle({r, r}, r), Grey(0.8f));
    // The lighter face is 1.5 smaller and raised by 1, so the grey below shows as a rim 0.5 thick
    // at the top and 2.5 at the bottom.
    p.Fill(Shape::Circle({r, r - 1}, r - 1.5f),
           Paint::Linear({0, 0}, {0, diameter}, Grey(1), Grey(0.9f)));
  });
}

SpritePtr Gradient(Color top, Color bottom) {
  const std::string key = Key("gradient", top.r + top.g * 10 + top.b * 100,
                              bottom.r + bottom.g * 10 + bottom.b * 100, top.a + bottom.a * 10);
  // Tall enough that the stretched steps stay below what the eye sees as bands.
  return Cached(key, {4, 640}, 1, [=](Painter& p) {
    p.Fill(Shape::Box({0, 0, 4, 640}), Paint::Linear({0, 0}, {0, 640}, top, bottom));
  });
}

SpritePtr Chevron(float size) {
  return Cached(Key("chevron", size), {size, size}, 2, [=](Painter& p) {
    // A filled triangle pointing down: y grows downwards, so the corner at 0.7 is the lowest.
    p.Fill(
        Shape::Polygon(
            {{size * 0.2f, size * 0.35f}, {size * 0.8f, size * 0.35f}, {size * 0.5f, size * 0.7f}}),
        Grey(1));
  });
}

SpritePtr Emblem(float size) {
  return Cached(Key("emblem", size), {size, size}, 2, [=](Painter& p) { DrawEmblem(p, size); });
}

}  // namespace ui_art
