/*
 * Turns drawing callbacks into sprites and supplies the colour, shape, noise and angle helpers
 * that the art shares. PaintSprite goes through PaintSoftSprite, which only stores the callback in
 * a deferred sprite; PaintRows later runs it for one band of rows, and PaintAhead asks for such
 * bands early through the shared job system. Two flags decide whether that early work is queued.
 * FinishDisc reworks pixels that are already painted, so it must follow the disc's own fill.
 */
#include "scene/art/ArtKit.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/JobSystem.h"

namespace art {

SpritePtr PaintSprite(const Extent& extent, DrawFn draw) {
  return PaintSoftSprite(extent, kArtScale, std::move(draw));
}

SpritePtr PaintSoftSprite(const Extent& extent, float artScale, DrawFn draw) {
  // The minimum of 1 keeps the pivot division below finite when an extent is empty.
  const float w = std::max(extent.right - extent.left, 1.0f);
  const float h = std::max(extent.bottom - extent.top, 1.0f);
  // The pivot is a fraction of the size: Extent::Around(12, 12) at scale 2 gives a 48 x 48 image
  // with its pivot at (0.5, 0.5).
  return engine::Sprite::DeferredRows(
      int(std::ceil(w * artScale)), int(std::ceil(h * artScale)), kLogicalPerUnit * artScale,
      {-extent.left / w, -extent.top / h}, artScale,
      [extent, artScale, draw = std::move(draw)](engine::Image& image, engine::PixelRows rows) {
        PaintRows(image, extent, artScale, draw, rows);
      });
}

void PaintRows(engine::Image& image, const Extent& extent, float artScale, const DrawFn& draw,
               engine::PixelRows rows) {
  Painter painter(image, engine::Affine::Scaling({artScale, artScale}), rows);
  // Moves the extent's top-left corner to pixel (0, 0). With left = -12 and scale 2, the local
  // origin lands on pixel column 24.
  painter.Translate({-extent.left, -extent.top});
  // Calling an empty std::function would throw, so without a callback nothing is painted.
  if (draw) draw(painter);
}

namespace {
std::atomic<bool> paintingAhead{true};
// Nothing here sets this back to false, so SetPaintingAhead(true) cannot undo NeverPaintAhead.
std::atomic<bool> neverAhead{false};
}  // namespace

bool PaintingAhead() {
  return paintingAhead && !neverAhead;
}

void SetPaintingAhead(bool on) {
  paintingAhead = on;
}

void NeverPaintAhead() {
  neverAhead = true;
}

void PaintAhead(const SpritePtr& sprite) {
  constexpr int kRowsPerStep = 8;
  if (!sprite || !PaintingAhead()) return;
  // The step holds its own SpritePtr, as it may run after the caller has returned. The flags are
  // read only before queuing, not again in each step.
  engine::JobSystem::Shared().RunSteps([sprite] { return sprite->PaintAhead(kRowsPerStep); });
}

SpritePtr SpriteFromImage(engine::Image image, Vec2 pivotPx) {
  // Read before the image is moved away in the next statement.
  const float w = std::max(image.width(), 1), h = std::max(image.height(), 1);
  return engine::Sprite::Make(std::move(image), kPixelsPerUnit, {pivotPx.x / w, pivotPx.y / h},
                              kArtScale);
}

Color Darker(Color c, float amount) {
  return Lerp(c, Color{0, 0, 0, c.a}, amount);
}

Color Lighter(Color c, float amount) {
  return Lerp(c, Color{1, 1, 1, c.a}, amount);
}

Color Hex(uint32_t rgb, float alpha) {
  return Color::Rgb(rgb, alpha);
}

// Takes all four corners, since under a rotation any of them can be the outermost. One spare pixel
// a side leaves room for soft edges: 10.2 to 20.7 becomes 9 up to, but not including, 22. Clamping
// to the painter's rows keeps a banded paint inside its own band.
PixelSpan SpanOf(Painter& p, const engine::Rect& b) {
  const engine::Affine& t = p.transform();
  const Vec2 corners[4] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}};
  Vec2 lo = t.Apply(corners[0]), hi = lo;
  for (Vec2 c : corners) {
    const Vec2 q = t.Apply(c);
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  return {std::max(0, int(std::floor(lo.x)) - 1),
          std::max(p.rows().first, int(std::floor(lo.y)) - 1),
          std::min(p.image().width(), int(std::ceil(hi.x)) + 1),
          std::min(p.rows().end, int(std::ceil(hi.y)) + 1)};
}

void FinishDisc(Painter& p, Vec2 center, float radius, float gloss, Color outline,
                float outlineWidth) {
  const float scale = p.transform().PixelScale();
  if (scale <= 0) return;
  const PixelSpan s = SpanOf(p, {center.x - radius, center.y - radius, 2 * radius, 2 * radius});
  const Vec2 c = p.transform().Apply(center);
  const float r = radius * scale, band = outlineWidth * scale;
  const Vec2 light = c + Vec2{-0.35f, -0.4f} * r, shade = c + Vec2{0.3f, 0.35f} * r;
  // Squared distances keep the per-pixel work light; the falloffs are soft anyway.
  const float litSpan = 1 / (0.36f * r * r), shadeSpan = 1 / (1.5625f * r * r);
  // Radius 20 and outline 2 at scale 2 give r = 40 and band = 4: pixels beyond 40.5 are skipped,
  // and those within 35 need no square root because the outline only starts at 35.5. The inner
  // radius is held at 0 before squaring, or a band wider than the disc would lose its outline in
  // the middle.
  const float outer2 = (r + 0.5f) * (r + 0.5f),
              inner2 = std::max(r - band - 1, 0.0f) * std::max(r - band - 1, 0.0f);
  const float ink[3] = {outline.r, outline.g, outline.b};
  auto length2 = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
  for (int y = s.y0; y < s.y1; ++y) {
    uint8_t* px = p.image().PixelAt(s.x0, y);
    for (int x = s.x0; x < s.x1; ++x, px += 4) {
      // Only colour bytes are written below, so the picture's alpha, and with it the silhouette,
      // stays as painted.
      if (px[3] == 0) continue;
      const Vec2 q{x + 0.5f, y + 0.5f};
      const float d2 = length2(q - c);
      if (d2 > outer2) continue;
      const float lit = 1 - Clamp01(length2(q - light) * litSpan);
      const float dark = Clamp01((length2(q - shade) * shadeSpan - 0.3f) / 0.7f);
      const float up = 0.22f * gloss * lit * lit, down = 0.28f * gloss * dark;
      const float edge = d2 < inner2 ? 0 : outline.a * Clamp01(std::sqrt(d2) - (r - band) + 0.5f);
      for (int k = 0; k < 3; ++k) {
        float v = px[k] * (1 / 255.0f);
        v = (v + (1 - v) * up) * (1 - down);
        px[k] = engine::ToByte(v + (ink[k] - v) * edge);
      }
    }
  }
}

Shape Star(Vec2 center, float outer, float inner, int points, float rotationDegrees) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    // Tips and valleys alternate, 180 / points degrees apart: 36 for a five-point star.
    corners.push_back(center + ClockDirection(rotationDegrees + 180.0f * i / points) * r);
  }
  return Shape::Polygon(std::move(corners));
}

Shape RegularPolygon(Vec2 center, float radius, int sides, float rotationDegrees) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) {
    corners.push_back(center + ClockDirection(rotationDegrees + 360.0f * i / sides) * radius);
  }
  return Shape::Polygon(std::move(corners));
}

float Scatter::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Dropping 8 bits leaves 24, which a float holds exactly, so the largest result is 16777215 /
  // 16777216, still below 1.
  return (state_ >> 8) / 16777216.0f;
}

namespace {

// Random values on a 256 x 256 lattice that wraps around.
struct NoiseLattice {
  float values[256 * 256];
  NoiseLattice() {
    Scatter rng(12345);
    for (float& v : values) v = rng.Next();
  }
  float At(int x, int y, uint32_t seed) const {
    // The mask also wraps negative coordinates (-1 becomes 255). The seed only shifts the lookup,
    // so all seeds share one table.
    return values[((y + int(seed * 71)) & 255) * 256 + ((x + int(seed * 37)) & 255)];
  }
};

}  // namespace

float ValueNoise(Vec2 p, uint32_t seed) {
  // Built once, on the first call, and only read afterwards, so painting threads can share it.
  static const NoiseLattice lattice;
  // Floor, not truncation, keeps cells continuous below zero: -0.25 lies in cell -1 at fraction
  // 0.75.
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  const int ix = int(fx), iy = int(fy);
  float tx = p.x - fx, ty = p.y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float top = Lerp(lattice.At(ix, iy, seed), lattice.At(ix + 1, iy, seed), tx);
  const float bottom = Lerp(lattice.At(ix, iy + 1, seed), lattice.At(ix + 1, iy + 1, seed), tx);
  return Lerp(top, bottom, ty);
}

float FastAtan2(float y, float x) {
  const float ax = std::fabs(x), ay = std::fabs(y);
  const float lo = std::min(ax, ay), hi = std::max(ax, ay);
  if (hi <= 0) return 0;
  const float t = lo / hi, t2 = t * t;
  // The polynomial covers ratios from 0 to 1 only; the next lines unfold the result in this order.
  // For y = -1, x = -1 it gives about 0.785, then 2.356 for the negative x, then 3.927 (225
  // degrees).
  float a = ((-0.0464964749f * t2 + 0.15931422f) * t2 - 0.327622764f) * t2 * t + t;
  if (ay > ax) a = engine::kPi / 2 - a;
  if (x < 0) a = engine::kPi - a;
  if (y < 0) a = 2 * engine::kPi - a;
  return a;
}

float ClockAngle(Vec2 v) {
  // The swapped arguments put zero at 12 o'clock and make angles grow clockwise: (1, 0) gives 90.
  return FastAtan2(v.x, -v.y) / engine::kDegToRad;
}

Vec2 ClockDirection(float degrees) {
  const float r = degrees * engine::kDegToRad;
  return {std::sin(r), -std::cos(r)};
}

}  // namespace art
