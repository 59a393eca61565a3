/*
 * Composes a picture in one shared image where call order is the layering: Band overwrites its
 * rows outright, so it must come before the sprites Place blends over them.
 */
#include "Sheet.h"

#include <cmath>

namespace tools {

Sheet::Sheet(int width, int height, engine::Color background) : image_(width, height, background) {}

void Sheet::Band(int y, int height, engine::Color top, engine::Color bottom) {
  for (int row = 0; row < height; ++row) {
    // Dividing by height - 1 makes the last row exactly bottom; the max keeps a one-row band from
    // dividing by zero.
    const engine::Color c = engine::Lerp(top, bottom, float(row) / std::max(height - 1, 1));
    for (int x = 0; x < image_.width(); ++x) image_.Set(x, y + row, c);
  }
}

void Sheet::Place(const engine::SpritePtr& sprite, float x, float y) {
  if (!sprite) return;
  const engine::Image& src = sprite->image();
  // The pivot is a fraction of the sprite's size: 64 wide, pivot 0.5, x 100 gives left 68.
  const int left = int(std::lround(x - sprite->pivot().x * src.width()));
  const int top = int(std::lround(y - sprite->pivot().y * src.height()));
  for (int sy = 0; sy < src.height(); ++sy) {
    for (int sx = 0; sx < src.width(); ++sx) {
      const engine::Color s = src.At(sx, sy);
      // Also keeps a above zero for the division in mix.
      if (s.a <= 0) continue;
      const engine::Color d = image_.At(left + sx, top + sy);
      const float a = s.a + d.a * (1 - s.a);
      auto mix = [&](float sc, float dc) { return (sc * s.a + dc * d.a * (1 - s.a)) / a; };
      image_.Set(left + sx, top + sy, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), a});
    }
  }
}

bool Sheet::SaveRows(const std::string& path, int top, int height) const {
  engine::Image part(image_.width(), height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < image_.width(); ++x) part.Set(x, y, image_.At(x, top + y));
  }
  return part.SavePng(path);
}

}  // namespace tools
