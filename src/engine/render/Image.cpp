/*
 * Stores and edits RGBA8 pixels and moves them to and from PNG files through stb. Access to single
 * pixels by colour checks the bounds, while filling, bleeding and file transfer walk the buffer
 * directly and rely on it holding width x height x 4 bytes. File failures are logged and reported
 * through the return value.
 */
#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/platform/Log.h"

namespace engine {

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // The cast comes first so that the whole product is computed in size_t rather than int.
  pixels_.resize(size_t(width_) * height_ * 4);
  Fill(fill);
}

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = PixelAt(x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = PixelAt(x, y);
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

void Image::Fill(Color c) {
  const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

void Image::BleedEdges(int passes) {
  // One colour throughout (text runs are white): there is nothing to bleed.
  bool oneColour = true;
  // Only R, G and B are compared, so white text with varying alpha still counts as one colour. An
  // empty image leaves here too.
  for (size_t i = 4; i < pixels_.size() && oneColour; i += 4) {
    oneColour = std::equal(&pixels_[i], &pixels_[i] + 3, &pixels_[0]);
  }
  if (oneColour) return;
  // `known` marks pixels whose colour means something: visible ones at first,
  // then the ones each pass has filled in.
  std::vector<uint8_t> known(size_t(width_) * height_);
  for (size_t i = 0; i < known.size(); ++i) known[i] = pixels_[i * 4 + 3] > 0;
  // Pixels filled during a pass become known only when it ends. Marking them at once would let
  // colour run along the scan direction, many pixels deep in a single pass.
  std::vector<size_t> filled;
  for (int pass = 0; pass < passes; ++pass) {
    filled.clear();
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const size_t i = size_t(y) * width_ + x;
        if (known[i]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const size_t n = size_t(ny) * width_ + nx;
            if (!known[n]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += pixels_[n * 4 + c];
            ++count;
          }
        }
        if (count == 0) continue;
        // The mean is rounded down: neighbours of 10 and 21 give 15. Alpha is not written, so the
        // pixel stays invisible.
        for (int c = 0; c < 3; ++c) pixels_[i * 4 + c] = static_cast<uint8_t>(sum[c] / count);
        filled.push_back(i);
      }
    }
    // A pass that fills nothing leaves `known` as it was, so later passes could not fill anything
    // either.
    if (filled.empty()) break;
    for (size_t i : filled) known[i] = 1;
  }
}

bool Image::SavePng(const std::string& path) const {
  if (empty()) {
    Log::Error("Image: cannot write an empty image to " + path);
    return false;
  }
  // Cleared so that an error left by an earlier call does not end up in the log message below.
  errno = 0;
  if (stbi_write_png(path.c_str(), width_, height_, 4, data(), pitch()) == 0) {
    Log::Error("Image: cannot write " + path +
               (errno ? ": " + std::string(std::strerror(errno)) : ""));
    return false;
  }
  return true;
}

Image Image::LoadPng(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  // The final 4 makes stb convert any channel count to RGBA, which the copy below depends on.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(path.c_str(), &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) {
    Log::Error("Image: cannot read " + path + ": " + stbi_failure_reason());
    return {};
  }
  Image image(width, height);
  std::memcpy(image.data(), pixels.get(), size_t(image.pitch()) * size_t(height));
  return image;
}

}  // namespace engine
