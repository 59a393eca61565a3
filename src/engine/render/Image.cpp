#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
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
  // `known` marks pixels whose colour means something: visible ones at first,
  // then the ones each pass has filled in.
  std::vector<uint8_t> known(size_t(width_) * height_);
  for (size_t i = 0; i < known.size(); ++i) known[i] = pixels_[i * 4 + 3] > 0;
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
        for (int c = 0; c < 3; ++c) pixels_[i * 4 + c] = static_cast<uint8_t>(sum[c] / count);
        filled.push_back(i);
      }
    }
    if (filled.empty()) break;
    for (size_t i : filled) known[i] = 1;
  }
}

bool Image::SavePng(const std::string& path) const {
  if (empty()) {
    Log::Error("Image: cannot write an empty image to " + path);
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(data()), width_, height_, 32, pitch(), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("Image: no surface for ") + path + ": " + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("Image: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

Image Image::LoadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("Image: cannot read " + path + ": " + IMG_GetError());
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("Image: cannot convert " + path + ": " + SDL_GetError());
    return {};
  }
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.PixelAt(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                size_t(image.pitch()));
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
