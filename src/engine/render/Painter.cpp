#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kUnbounded = 1e30f;
constexpr int kTile = 8;

// Anti-aliased coverage of a pixel whose centre lies `d` pixels outside an edge.
float EdgeCoverage(float d) {
  return Clamp01(0.5f - d);
}

void Composite(uint8_t* dst, const std::array<uint8_t, 4>& src, float coverage) {
  const float sa = src[3] * (1 / 255.0f) * coverage;
  if (sa <= 0) return;
  if (sa >= 1 || dst[3] == 0) {  // nothing shows through, or nothing to show
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
    dst[3] = ToByte(sa);
    return;
  }
  const float da = dst[3] / 255.0f;
  const float outA = sa + da * (1 - sa);
  const float keep = da * (1 - sa);
  const float inv = 1 / outA;
  for (int c = 0; c < 3; ++c) {
    dst[c] = static_cast<uint8_t>((src[c] * sa + dst[c] * keep) * inv + 0.5f);
  }
  dst[3] = ToByte(outA);
}

}  // namespace

// Where a coverage function is 0 (distance outside (zeroBelow, zeroAbove))
// and 1 (inside [fullFrom, fullTo]), in pixels: whole tiles are skipped or
// filled without looking at every pixel's distance.
struct Painter::Band {
  float zeroBelow, fullFrom, fullTo, zeroAbove;
};

Painter::Painter(Image& image, Affine base, PixelRows rows)
    : image_(image),
      transform_(base),
      rows_{std::max(rows.first, 0), std::min(rows.end, image.height())} {}

void Painter::Translate(Vec2 offset) {
  transform_ = transform_ * Affine::Translation(offset);
}

void Painter::Rotate(float degrees) {
  transform_ = transform_ * Affine::Rotation(degrees);
}

void Painter::Scale(Vec2 factor) {
  transform_ = transform_ * Affine::Scaling(factor);
}

void Painter::Save() {
  saved_.push_back(transform_);
}

void Painter::Restore() {
  if (saved_.empty()) return;
  transform_ = saved_.back();
  saved_.pop_back();
}

void Painter::Clear(Color color) {
  for (int y = rows_.first; y < rows_.end; ++y) {
    for (int x = 0; x < image_.width(); ++x) image_.Set(x, y, color);
  }
}

template <class Coverage>
void Painter::Rasterize(const Shape& shape, float margin, const Paint& paint, const Band& band,
                        Coverage coverage) {
  const float pixelScale = transform_.PixelScale();
  if (pixelScale <= 0 || image_.empty()) return;
  // One extra pixel of margin for the anti-aliased edge.
  margin += 1 / pixelScale;
  const Rect b = shape.Bounds();
  const Vec2 corners[4] = {{b.x - margin, b.y - margin},
                           {b.x + b.w + margin, b.y - margin},
                           {b.x - margin, b.y + b.h + margin},
                           {b.x + b.w + margin, b.y + b.h + margin}};
  Vec2 lo = transform_.Apply(corners[0]), hi = lo;
  for (const Vec2& c : corners) {
    const Vec2 p = transform_.Apply(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Tiles start where the shape starts, whatever the rows: a band's pixels
  // come out as they would in the whole picture.
  const int x0 = std::max(0, int(std::floor(lo.x))), y0 = std::max(0, int(std::floor(lo.y)));
  const int x1 = std::min(image_.width(), int(std::ceil(hi.x)));
  const int y1 = std::min(rows_.end, int(std::ceil(hi.y)));
  const Affine inverse = transform_.Inverse();
  // The farthest a tile's pixel centre lies from the tile's middle, in local units.
  const float tileReach = std::max(inverse.ApplyVector({kTile / 2.0f, kTile / 2.0f}).Length(),
                                   inverse.ApplyVector({kTile / 2.0f, -kTile / 2.0f}).Length());
  const Vec2 step = inverse.ApplyVector({1, 0});
  for (int ty = y0; ty < y1; ty += kTile) {
    if (ty + kTile <= rows_.first) continue;
    for (int tx = x0; tx < x1; tx += kTile) {
      const int tx1 = std::min(tx + kTile, x1), ty1 = std::min(ty + kTile, y1);
      const float middle = shape.Distance(inverse.Apply({tx + kTile / 2.0f, ty + kTile / 2.0f}));
      const float lo = (middle - tileReach) * pixelScale, hi = (middle + tileReach) * pixelScale;
      if (hi <= band.zeroBelow || lo >= band.zeroAbove) continue;
      const bool full = lo >= band.fullFrom && hi <= band.fullTo;
      for (int y = std::max(ty, rows_.first); y < ty1; ++y) {
        Vec2 local = inverse.Apply({tx + 0.5f, y + 0.5f});
        uint8_t* dst = image_.PixelAt(tx, y);
        for (int x = tx; x < tx1; ++x, local += step, dst += 4) {
          const float cover = full ? 1 : coverage(shape.Distance(local) * pixelScale);
          if (cover <= 0) continue;
          Composite(dst, paint.Sample(local), cover);
        }
      }
    }
  }
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
  Rasterize(shape, 0, paint, {-kUnbounded, -kUnbounded, -0.5f, 0.5f}, EdgeCoverage);
}

void Painter::Stroke(const Shape& shape, float width, const Paint& paint, StrokeAlign align) {
  if (width <= 0) return;
  const float px = width * transform_.PixelScale();
  // The band's middle, as a distance from the edge in pixels.
  const float middle = align == StrokeAlign::Outside  ? px / 2
                       : align == StrokeAlign::Inside ? -px / 2
                                                      : 0;
  const float margin = align == StrokeAlign::Inside ? 0 : width;
  const float half = px / 2;
  Rasterize(
      shape, margin, paint,
      {middle - half - 0.5f, middle - half + 0.5f, middle + half - 0.5f, middle + half + 0.5f},
      [=](float d) { return EdgeCoverage(std::fabs(d - middle) - half); });
}

void Painter::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
  Save();
  Translate(offset);
  const float px = blur * transform_.PixelScale();
  if (px <= 0.5f) {
    Rasterize(shape, 0, color, {-kUnbounded, -kUnbounded, -0.5f, 0.5f}, EdgeCoverage);
  } else {
    // A smooth falloff across the edge stands in for a Gaussian blur.
    Rasterize(shape, blur, color, {-kUnbounded, -kUnbounded, -px, px}, [=](float d) {
      const float t = Clamp01((px - d) / (2 * px));
      return t * t * (3 - 2 * t);
    });
  }
  Restore();
}

}  // namespace engine
