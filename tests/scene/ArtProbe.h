#pragma once
// Reading sprites back in world terms, for the art tests.
#include <cmath>

#include "engine/render/Sprite.h"

namespace art_test {

// Alpha (0..1) of the sprite at a world point relative to its pivot (y up).
inline float AlphaAt(const engine::Sprite& s, engine::Vec2 world) {
  const engine::Image& im = s.image();
  const float px = s.pivot().x * im.width() + world.x * s.pixelsPerUnit();
  const float py = s.pivot().y * im.height() - world.y * s.pixelsPerUnit();
  return im.At(int(std::floor(px)), int(std::floor(py))).a;
}

// Alpha-weighted mean colour of the visible pixels.
inline engine::Color MeanColor(const engine::Sprite& s) {
  double r = 0, g = 0, b = 0, w = 0;
  const engine::Image& im = s.image();
  for (int y = 0; y < im.height(); ++y) {
    for (int x = 0; x < im.width(); ++x) {
      const engine::Color c = im.At(x, y);
      r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, w += c.a;
    }
  }
  if (w <= 0) return {0, 0, 0, 0};
  return {float(r / w), float(g / w), float(b / w), 1};
}

inline float ColorDistance(engine::Color a, engine::Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

inline float Luminance(engine::Color c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Share of the sprite's area that is covered (alpha summed over all pixels).
inline float Coverage(const engine::Sprite& s) {
  const engine::Image& im = s.image();
  double sum = 0;
  for (int y = 0; y < im.height(); ++y) {
    for (int x = 0; x < im.width(); ++x) sum += im.At(x, y).a;
  }
  return im.empty() ? 0 : float(sum / (double(im.width()) * im.height()));
}

// Pixels whose colour or alpha differs noticeably between two same-sized images.
inline int DifferingPixels(const engine::Image& a, const engine::Image& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const engine::Color p = a.At(x, y), q = b.At(x, y);
      count += ColorDistance(p, q) + std::fabs(p.a - q.a) > 0.15f;
    }
  }
  return count;
}

}  // namespace art_test
