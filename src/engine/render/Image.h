#pragma once
// An RGBA8 pixel buffer: rows top to bottom, 4 bytes a pixel in the order
// R, G, B, A, tightly packed.
//
// Alpha is STRAIGHT (not premultiplied): this is what the backends' blending
// and the PNG writer expect. Painter composites in
// straight alpha too. Before an image becomes a texture that is scaled with
// linear filtering, BleedEdges() gives fully transparent pixels the colour of
// their visible neighbours so that edges do not pick up dark fringes.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Image rows [first, end).
struct PixelRows {
  int first = 0;
  int end = INT_MAX;
};

class Image {
 public:
  Image() = default;
  // A width x height image filled with `fill` (transparent by default).
  // Negative sizes count as 0.
  Image(int width, int height, Color fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  int pitch() const { return width_ * 4; }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  uint8_t* PixelAt(int x, int y) { return pixels_.data() + (size_t(y) * width_ + x) * 4; }
  const uint8_t* PixelAt(int x, int y) const {
    return pixels_.data() + (size_t(y) * width_ + x) * 4;
  }

  // Reads one pixel as a colour (components 0..1); outside the image: transparent.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  void Fill(Color color);

  // Gives fully transparent pixels the colour of their visible neighbours,
  // `passes` pixels deep, leaving alpha untouched.
  void BleedEdges(int passes = 1);

  // Writes a PNG; false (and a log line) on failure.
  bool SavePng(const std::string& path) const;
  // Reads a PNG (tests and tools); an empty image (and a log line) on failure.
  static Image LoadPng(const std::string& path);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

inline uint8_t ToByte(float v) {
  return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

}  // namespace engine
