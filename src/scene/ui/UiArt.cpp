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
  if (auto it = sprites.find(key); it != sprites.end()) return it->second;
  engine::ArtSpec spec;
  spec.logicalSize = size;
  spec.artScale = artScale;
  SpritePtr sprite = engine::Sprite::Paint(spec, draw);
  sprites.emplace(key, sprite);
  return sprite;
}

std::string Key(const char* kind, float a, float b = 0, float c = 0) {
  return std::string(kind) + ":" + std::to_string(a) + ":" + std::to_string(b) + ":" +
         std::to_string(c);
}

Vec2 OnCircle(Vec2 center, float radius, float clockDegrees) {
  const float rad = clockDegrees * 3.14159265f / 180;
  return {center.x + std::sin(rad) * radius, center.y - std::cos(rad) * radius};
}

Shape StarShape(Vec2 center, float outer, float inner, int points) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    corners.push_back(
        OnCircle(center, i % 2 == 0 ? outer : inner, 180.0f * static_cast<float>(i) / points));
  }
  return Shape::Polygon(std::move(corners));
}

void DrawCoin(Painter& p, float s) {
  const Vec2 c{s / 2, s / 2};
  const float r = s / 2 - 1;
  p.Fill(Shape::Circle(c, r), Color::Rgb(0xc77a12));
  p.Fill(Shape::Circle(c, r - s * 0.07f),
         Paint::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.3f, Color::Rgb(0xfff0a0),
                       Color::Rgb(0xf2a51c)));
  p.Stroke(Shape::Circle(c, r * 0.62f), s * 0.04f, Color::Rgb(0xd88a14),
           engine::StrokeAlign::Center);
  p.Fill(StarShape(c, r * 0.38f, r * 0.17f, 5), Color::Rgb(0xd98b15));
}

void DrawGear(Painter& p, float s) {
  const Vec2 c{s / 2, s / 2};
  const float body = s * 0.34f;
  const float tooth = s * 0.15f;
  for (int i = 0; i < 8; ++i) {
    p.Save();
    p.Translate(c);
    p.Rotate(45.0f * static_cast<float>(i));
    p.Fill(Shape::Box({-tooth * 0.6f, -body - tooth, tooth * 1.2f, tooth * 1.6f}, 2), Grey(1));
    p.Restore();
  }
  p.Fill(Shape::Ring(c, s * 0.13f, body), Grey(1));
}

void DrawPause(Painter& p, float s) {
  const float w = s * 0.2f, h = s * 0.62f, top = (s - h) / 2;
  p.Fill(Shape::Box({s * 0.25f, top, w, h}, w * 0.35f), Grey(1));
  p.Fill(Shape::Box({s * 0.55f, top, w, h}, w * 0.35f), Grey(1));
}

void DrawSkull(Painter& p, float s) {
  const Color bone = Color::Rgb(0xf4efe6);
  const Color hole = Color::Rgb(0x2a1f33);
  p.Fill(Shape::Circle({s * 0.5f, s * 0.43f}, s * 0.36f), bone);
  p.Fill(Shape::Box({s * 0.3f, s * 0.58f, s * 0.4f, s * 0.3f}, s * 0.07f), bone);
  p.Fill(Shape::Circle({s * 0.36f, s * 0.47f}, s * 0.1f), hole);
  p.Fill(Shape::Circle({s * 0.64f, s * 0.47f}, s * 0.1f), hole);
  p.Fill(Shape::Polygon({{s * 0.5f, s * 0.57f}, {s * 0.45f, s * 0.66f}, {s * 0.55f, s * 0.66f}}),
         hole);
  for (float x : {0.41f, 0.5f, 0.59f}) {
    p.Fill(Shape::Box({s * (x - 0.015f), s * 0.74f, s * 0.03f, s * 0.14f}), hole);
  }
}

void DrawSpeaker(Painter& p, float s) {
  p.Fill(Shape::Polygon({{s * 0.12f, s * 0.38f},
                         {s * 0.3f, s * 0.38f},
                         {s * 0.52f, s * 0.18f},
                         {s * 0.52f, s * 0.82f},
                         {s * 0.3f, s * 0.62f},
                         {s * 0.12f, s * 0.62f}}),
         Grey(1));
  const Vec2 c{s * 0.5f, s * 0.5f};
  p.Fill(Shape::Arc(c, s * 0.14f, s * 0.2f, 45, 90), Grey(1));
  p.Fill(Shape::Arc(c, s * 0.28f, s * 0.34f, 40, 100), Grey(1));
}

void DrawStar(Painter& p, float s) {
  const Vec2 c{s / 2, s * 0.53f};
  const Shape star = StarShape(c, s * 0.47f, s * 0.22f, 5);
  p.Fill(star, Color::Rgb(0xd0780f));
  p.Fill(StarShape(c, s * 0.4f, s * 0.18f, 5),
         Paint::Linear({0, s * 0.1f}, {0, s * 0.9f}, Color::Rgb(0xffe98a), Color::Rgb(0xf5a623)));
}

// An arrow stuck in the emblem's disc, pointing at its centre: the shaft and
// two feathers swept back from its tail.
void DrawStuckArrow(Painter& p, Vec2 center, float inner, float outer, float clock, float s) {
  const Vec2 tip = OnCircle(center, inner, clock);
  const Vec2 tail = OnCircle(center, outer, clock);
  p.Fill(Shape::Capsule(tip, tail, s * 0.024f), Color::Rgb(0x6b4424));
  const float length = s * 0.1f;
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
  for (int i = 0; i < 4; ++i) {
    p.Fill(Shape::Circle(c, r * (1 - 0.22f * static_cast<float>(i))), rings[i]);
  }
  p.Fill(Shape::Circle(c, r * 0.14f), Color::Rgb(0xffc23d));
  p.Stroke(Shape::Circle(c, r), s * 0.012f, Color::Rgb(0x7a1f33));
  for (float clock : {30.0f, 150.0f, 265.0f}) DrawStuckArrow(p, c, r * 0.8f, s * 0.45f, clock, s);
}

}  // namespace

SpritePtr Panel(Vec2 size, float radius) {
  return Cached(Key("panel", size.x, size.y, radius), size, 2, [=](Painter& p) {
    const float base = 8;
    p.Fill(Shape::Box({0, 0, size.x, size.y}, radius), Grey(0.7f));
    p.Fill(Shape::Box({0, 0, size.x, size.y - base}, radius),
           Paint::Linear({0, 0}, {0, size.y - base}, Grey(1), Grey(0.93f)));
  });
}

SpritePtr Pill(Vec2 size) {
  return Cached(Key("pill", size.x, size.y), size, 2, [=](Painter& p) {
    const float radius = size.y / 2;
    const float lip = PillLip(size.y);
    p.Fill(Shape::Box({0, 0, size.x, size.y}, radius), Grey(0.6f));
    p.Fill(Shape::Box({0, 0, size.x, size.y - lip}, radius - lip / 2),
           Paint::Linear({0, 0}, {0, size.y - lip}, Grey(1), Grey(0.84f)));
    p.Fill(Shape::Box({size.y * 0.35f, size.y * 0.1f, size.x - size.y * 0.7f, size.y * 0.14f},
                      size.y * 0.07f),
           Grey(1, 0.35f));
  });
}

float PillLip(float height) {
  return std::max(4.0f, height * 0.07f);
}

SpritePtr Flat(Vec2 size, float radius) {
  return Cached(Key("flat", size.x, size.y, radius), size, 2, [=](Painter& p) {
    p.Fill(Shape::Box({0, 0, size.x, size.y}, radius), Grey(1));
  });
}

SpritePtr Disc(float diameter) {
  return Cached(Key("disc", diameter), {diameter, diameter}, 2, [=](Painter& p) {
    const float r = diameter / 2;
    p.Fill(Shape::Circle({r, r}, r), Grey(0.8f));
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

SpritePtr IconSprite(Icon icon, float size) {
  const std::string key = Key("icon", static_cast<float>(icon), size);
  return Cached(key, {size, size}, 2, [=](Painter& p) {
    switch (icon) {
      case Icon::Coin:
        return DrawCoin(p, size);
      case Icon::Gear:
        return DrawGear(p, size);
      case Icon::Pause:
        return DrawPause(p, size);
      case Icon::Skull:
        return DrawSkull(p, size);
      case Icon::Speaker:
        return DrawSpeaker(p, size);
      case Icon::Star:
        return DrawStar(p, size);
      case Icon::Chevron:
        return p.Fill(Shape::Polygon({{size * 0.2f, size * 0.35f},
                                      {size * 0.8f, size * 0.35f},
                                      {size * 0.5f, size * 0.7f}}),
                      Grey(1));
    }
  });
}

SpritePtr Emblem(float size) {
  return Cached(Key("emblem", size), {size, size}, 2, [=](Painter& p) { DrawEmblem(p, size); });
}

}  // namespace ui_art
