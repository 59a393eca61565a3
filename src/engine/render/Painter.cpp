#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Anti-aliased coverage of a pixel whose centre lies `d` pixels outside an edge.
float EdgeCoverage(float d) {
  return Clamp01(0.5f - d);
}

void Composite(uint8_t* dst, Color src, float coverage) {
  const float sa = src.a * coverage;
  if (sa <= 0) return;
  const float da = dst[3] / 255.0f;
  const float outA = sa + da * (1 - sa);
  const float keep = da * (1 - sa) / 255.0f;
  const float inv = 1 / outA;
  dst[0] = ToByte((src.r * sa + dst[0] * keep) * inv);
  dst[1] = ToByte((src.g * sa + dst[1] * keep) * inv);
  dst[2] = ToByte((src.b * sa + dst[2] * keep) * inv);
  dst[3] = ToByte(outA);
}

}  // namespace

Painter::Painter(Image& image, Affine base) : image_(image), transform_(base) {}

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
  image_.Fill(color);
}

template <class Coverage>
void Painter::Rasterize(const Shape& shape, float margin, const Paint& paint, Coverage coverage) {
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
  const int x0 = std::max(0, int(std::floor(lo.x))), y0 = std::max(0, int(std::floor(lo.y)));
  const int x1 = std::min(image_.width(), int(std::ceil(hi.x)));
  const int y1 = std::min(image_.height(), int(std::ceil(hi.y)));
  const Affine inverse = transform_.Inverse();
  const Color solid = paint.At({});
  for (int y = y0; y < y1; ++y) {
    Vec2 local = inverse.Apply({x0 + 0.5f, y + 0.5f});
    const Vec2 step = inverse.ApplyVector({1, 0});
    uint8_t* dst = image_.PixelAt(x0, y);
    for (int x = x0; x < x1; ++x, local += step, dst += 4) {
      const float cover = coverage(shape.Distance(local) * pixelScale);
      if (cover <= 0) continue;
      Composite(dst, paint.solid() ? solid : paint.At(local), cover);
    }
  }
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
  Rasterize(shape, 0, paint, EdgeCoverage);
}

void Painter::Stroke(const Shape& shape, float width, const Paint& paint, StrokeAlign align) {
  if (width <= 0) return;
  const float px = width * transform_.PixelScale();
  // The band's middle, as a distance from the edge in pixels.
  const float middle = align == StrokeAlign::Outside  ? px / 2
                       : align == StrokeAlign::Inside ? -px / 2
                                                      : 0;
  const float margin = align == StrokeAlign::Inside ? 0 : width;
  Rasterize(shape, margin, paint,
            [=](float d) { return EdgeCoverage(std::fabs(d - middle) - px / 2); });
}

void Painter::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
  Save();
  Translate(offset);
  const float px = blur * transform_.PixelScale();
  if (px <= 0.5f) {
    Rasterize(shape, 0, color, EdgeCoverage);
  } else {
    // A smooth falloff across the edge stands in for a Gaussian blur.
    Rasterize(shape, blur, color, [=](float d) {
      const float t = Clamp01((px - d) / (2 * px));
      return t * t * (3 - 2 * t);
    });
  }
  Restore();
}

}  // namespace engine
