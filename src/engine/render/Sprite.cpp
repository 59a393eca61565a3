/*
 * Holds finished pixels, or a paint function that makes them on demand. The factories check the
 * scales and build the sprite; image() and PaintAhead() then share one path, PaintAheadUntil,
 * which fills a side image from the top and moves it into place once its last row is done. The
 * mutex guards the pixels and the painting progress, while sizes, scales, pivot and id are set
 * once at construction and read without it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {
// Atomic, so sprites made on several threads at once still get different ids.
std::atomic<uint64_t> nextSpriteId{1};

void CheckScales(float& pixelsPerUnit, float& artScale) {
  // Written as a negated test so that NaN is replaced too.
  if (!(pixelsPerUnit > 0)) {
    Log::Warning("Sprite: pixels per unit must be positive; using 100");
    pixelsPerUnit = 100;
  }
  if (!(artScale > 0)) {
    Log::Warning("Sprite: art scale must be positive; using 1");
    artScale = 1;
  }
}
}  // namespace

SpritePtr Sprite::Make(Image image, float pixelsPerUnit, Vec2 pivot, float artScale) {
  CheckScales(pixelsPerUnit, artScale);
  image.BleedEdges();
  return std::make_shared<const Sprite>(Private{}, std::move(image), pixelsPerUnit, pivot,
                                        artScale);
}

SpritePtr Sprite::Deferred(int width, int height, float pixelsPerUnit, Vec2 pivot, float artScale,
                           std::function<void(Image&)> paint) {
  CheckScales(pixelsPerUnit, artScale);
  return std::make_shared<const Sprite>(
      Private{}, std::max(width, 0), std::max(height, 0),
      [paint = std::move(paint)](Image& image, PixelRows) { paint(image); }, false, pixelsPerUnit,
      pivot, artScale);
}

SpritePtr Sprite::DeferredRows(int width, int height, float pixelsPerUnit, Vec2 pivot,
                               float artScale, RowPaint paint) {
  CheckScales(pixelsPerUnit, artScale);
  return std::make_shared<const Sprite>(Private{}, std::max(width, 0), std::max(height, 0),
                                        std::move(paint), true, pixelsPerUnit, pivot, artScale);
}

SpritePtr Sprite::Paint(const ArtSpec& art, std::function<void(Painter&)> draw) {
  const float scale = art.artScale > 0 ? art.artScale : 1;
  // The scale goes into both the pixel size and the pixels per unit, so it cancels out: 64 logical
  // pixels at scale 2 and 100 per unit make 128 / 200 = 0.64 units, as 64 / 100 does.
  return Deferred(int(std::ceil(art.logicalSize.x * scale)),
                  int(std::ceil(art.logicalSize.y * scale)), art.logicalPixelsPerUnit * scale,
                  art.pivot, scale, [scale, draw = std::move(draw)](Image& image) {
                    Painter painter(image, Affine::Scaling({scale, scale}));
                    if (draw) draw(painter);
                  });
}

// paint_ stays empty here, which tells the other methods that these pixels can't be made again.
Sprite::Sprite(Private, Image image, float pixelsPerUnit, Vec2 pivot, float artScale)
    : image_(std::move(image)),
      width_(image_.width()),
      height_(image_.height()),
      pixelsPerUnit_(pixelsPerUnit),
      pivot_(pivot),
      artScale_(artScale),
      id_(nextSpriteId++) {}

Sprite::Sprite(Private, int width, int height, RowPaint paint, bool byRows, float pixelsPerUnit,
               Vec2 pivot, float artScale)
    : paint_(std::move(paint)),
      byRows_(byRows),
      width_(width),
      height_(height),
      pixelsPerUnit_(pixelsPerUnit),
      pivot_(pivot),
      artScale_(artScale),
      id_(nextSpriteId++) {}

// Paints into an image of its own and touches no guarded member, so it can run without the lock.
Image Sprite::Draw() const {
  Image image(width_, height_);
  paint_(image, {});
  image.BleedEdges();
  return image;
}

// The caller must hold mutex_. Rows before aheadRow_ are already painted and aren't painted again.
void Sprite::PaintAheadUntil(int end) const {
  if (ahead_.empty()) ahead_ = Image(width_, height_);
  // A paint function that can't work by rows gets the full height at once, whatever was asked.
  const int until = byRows_ ? std::min(end, height_) : height_;
  paint_(ahead_, {aheadRow_, until});
  aheadRow_ = until;
  // The steps below wait for the last row, so image_ never holds a half painted picture. Resetting
  // the side image and the row lets a later call, after ReleasePixels, start from the top.
  if (aheadRow_ < height_) return;
  ahead_.BleedEdges();
  image_ = std::move(ahead_);
  ahead_ = Image();
  aheadRow_ = 0;
  painted_ = true;
}

const Image& Sprite::image() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Takes up where PaintAhead stopped: with 40 of 100 rows done, only 40 to 99 are painted.
  if (paint_ && image_.empty() && width_ > 0 && height_ > 0) PaintAheadUntil(height_);
  return image_;
}

bool Sprite::PaintAhead(int rows) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // painted_ stays true after ReleasePixels, so painting ahead doesn't bring released pixels back.
  if (!paint_ || painted_ || width_ <= 0 || height_ <= 0) return true;
  // At least one row a call, so a loop that waits for true comes to an end.
  PaintAheadUntil(aheadRow_ + std::max(rows, 1));
  return painted_;
}

Image Sprite::CopyPixels() const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Pixels that came made, are in memory or have no area are copied under the lock. Otherwise
    // the picture is drawn whole, even if some rows are already painted ahead.
    if (!paint_ || !image_.empty() || width_ <= 0 || height_ <= 0) return image_;
  }
  return Draw();  // outside the lock: the renderer need not wait for it
}

void Sprite::ReleasePixels() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (paint_) image_ = Image();
}

bool Sprite::hasPixels() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !image_.empty();
}

Vec2 Sprite::worldSize() const {
  return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_};
}

Vec2 Sprite::logicalSize() const {
  return {width_ / artScale_, height_ / artScale_};
}

}  // namespace engine
