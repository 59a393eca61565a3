#pragma once
// Shared tools of the game's art. Every sprite is drawn in LOGICAL pixels
// (100 a world unit, y down) around its pivot at (0, 0) and stored at twice
// that resolution, so it stays crisp in big and high-DPI windows.
#include <cstdint>
#include <functional>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace art {

using engine::Clamp01;
using engine::Color;
using engine::Lerp;
using engine::Paint;
using engine::Painter;
using engine::Shape;
using engine::SpritePtr;
using engine::Vec2;

inline constexpr float kArtScale = 2;          // image pixels a logical pixel
inline constexpr float kLogicalPerUnit = 100;  // logical pixels a world unit
inline constexpr float kPixelsPerUnit = kArtScale * kLogicalPerUnit;

// The logical-pixel box a sprite covers, relative to its pivot (y down).
struct Extent {
  float left, top, right, bottom;
  static Extent Around(float halfWidth, float halfHeight) {
    return {-halfWidth, -halfHeight, halfWidth, halfHeight};
  }
};

using DrawFn = std::function<void(Painter&)>;

// A sprite covering `extent`, drawn by `draw` with the pivot at the local origin.
// The pivot may lie outside the picture (broken pieces keep the disc's centre).
// `draw` runs when the pixels are first needed (engine::Sprite::DeferredRows),
// maybe once for each band of rows, so it captures BY VALUE: never a
// reference to the caller's locals.
SpritePtr PaintSprite(const Extent& extent, DrawFn draw);
// The same at a lower resolution, for art that is soft anyway (shadows, glows):
// `artScale` image pixels a logical pixel.
SpritePtr PaintSoftSprite(const Extent& extent, float artScale, DrawFn draw);
// Rows of the picture PaintSoftSprite makes, into an image of the sprite's
// size: painted band by band they come out as the sprite's own pixels.
void PaintRows(engine::Image& image, const Extent& extent, float artScale, const DrawFn& draw,
               engine::PixelRows rows);
// Paints `sprite` ahead of its first showing, a band of rows a step beside
// the frames (a build without threads spreads it over frames).
void PaintAhead(const SpritePtr& sprite);
// Whether art is painted (and targets cut into pieces) ahead of its first
// showing: not while nothing is drawn (a recorded run played again, which a
// scene sets as it is built, or a process that never draws at all, such as
// a fuzz harness); art is then painted only if something asks for its pixels.
bool PaintingAhead();
void SetPaintingAhead(bool on);
void NeverPaintAhead();
// A sprite from finished image pixels at kArtScale, with its pivot at `pivotPx`
// (image pixels from the top-left corner).
SpritePtr SpriteFromImage(engine::Image image, Vec2 pivotPx);

// Colour arithmetic for shading.
Color Darker(Color c, float amount);   // towards black by amount (0..1)
Color Lighter(Color c, float amount);  // towards white by amount (0..1)
Color Hex(uint32_t rgb, float alpha = 1);

// Source-over in straight alpha, like the painter's own compositing.
inline void CompositePixel(uint8_t* dst, Color src, float coverage) {
  const float sa = src.a * coverage;
  if (sa <= 0) return;
  const float da = dst[3] * (1 / 255.0f);
  const float outA = sa + da * (1 - sa);
  const float keep = da * (1 - sa) * (1 / 255.0f);
  const float inv = 1 / outA;
  dst[0] = engine::ToByte((src.r * sa + dst[0] * keep) * inv);
  dst[1] = engine::ToByte((src.g * sa + dst[1] * keep) * inv);
  dst[2] = engine::ToByte((src.b * sa + dst[2] * keep) * inv);
  dst[3] = engine::ToByte(outA);
}

// The image pixels a shape may touch under the painter's transform.
struct PixelSpan {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
PixelSpan SpanOf(Painter& p, const engine::Rect& localBounds);

// Fills `shape` with a colour computed per pixel from the local point: the
// procedural textures (wood grain, sectors, bands) in one pass, and a
// faster stand-in for large plain fills.
template <class Shader>
void ShadeFill(Painter& p, const Shape& shape, const Shader& shader) {
  const float scale = p.transform().PixelScale();
  if (scale <= 0 || p.image().empty()) return;
  const PixelSpan s = SpanOf(p, shape.Bounds());
  const engine::Affine inverse = p.transform().Inverse();
  const Vec2 step = inverse.ApplyVector({1, 0});
  for (int y = s.y0; y < s.y1; ++y) {
    Vec2 local = inverse.Apply({s.x0 + 0.5f, y + 0.5f});
    uint8_t* dst = p.image().PixelAt(s.x0, y);
    for (int x = s.x0; x < s.x1; ++x, local += step, dst += 4) {
      const float cover = Clamp01(0.5f - shape.Distance(local) * scale);
      if (cover > 0) CompositePixel(dst, shader(local), cover);
    }
  }
}
inline void FastFill(Painter& p, const Shape& shape, const Paint& paint) {
  ShadeFill(p, shape, [&](Vec2 v) { return paint.At(v); });
}
// A band of `width` centred on a circle's edge.
inline void FastRing(Painter& p, Vec2 center, float radius, float width, Color color) {
  FastFill(p, Shape::Ring(center, radius - width / 2, radius + width / 2), color);
}

// The game's standard finish of a disc, in one pass over its pixels: a soft
// top-left light, a darker bottom-right, and a crisp outline just inside
// `radius` (its alpha is its strength). `gloss` scales the light and shade.
void FinishDisc(Painter& p, Vec2 center, float radius, float gloss, Color outline,
                float outlineWidth = 2);

// A regular star polygon: `points` tips at `outer`, valleys at `inner`, a tip at 12 o'clock.
Shape Star(Vec2 center, float outer, float inner, int points, float rotationDegrees = 0);
// A polygon through `points` placed on a circle, for gems and crystals.
Shape RegularPolygon(Vec2 center, float radius, int sides, float rotationDegrees = 0);

// Deterministic pseudo-random numbers for scattering details (seeds, chips, cracks).
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next();  // uniform in [0, 1)
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t state_;
};

// Smooth value noise in [0, 1] over the plane, for grain and mottling.
float ValueNoise(Vec2 p, uint32_t seed);

// Smoothstep from edge0 to edge1.
inline float Smooth(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// atan2(y, x) to within a few thousandths of a radian, in [0, 2pi): fast
// enough for shaders that ask it for every pixel.
float FastAtan2(float y, float x);
// Clock angle (degrees clockwise from 12 o'clock, y down) of a point about the origin.
float ClockAngle(Vec2 v);
Vec2 ClockDirection(float degrees);

}  // namespace art
