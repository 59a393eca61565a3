#pragma once
// Shared art: an image, how many of its pixels make one world unit, and a
// pivot. Sprites are immutable and shared through SpritePtr; each backend
// makes its texture the first time a sprite is drawn and lets it go once the
// last SpritePtr is gone (or the backend is).
//
// Art drawn by code (Paint, Deferred) is drawn the first time its pixels are
// needed, not when the sprite is made: a game can make every sprite it might
// show at start and pay only for the ones it draws. Its size is known at once.
// Once a backend holds the picture as a texture, ReleasePixels() lets the
// pixels go; the next image() draws them again, identically.
//
// Art that can be drawn a band of rows at a time (DeferredRows) can be
// painted ahead of its first showing by a job in steps (PaintAhead), so that
// a build without threads spreads the painting over frames; a first image()
// before the job is through paints only the rows still missing.
//
// The pivot is a fraction of the image with (0, 0) its top-left corner and
// y down, like the image's pixels: (0.5, 0.5) is the centre, (0.5, 1) the
// middle of the bottom edge.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class Painter;
class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// Art drawn by code: its size in logical pixels, the resolution it is drawn
// at (artScale image pixels a logical pixel, 2 keeps it crisp in big and
// high-DPI windows), logical pixels a world unit, and the pivot.
struct ArtSpec {
  Vec2 logicalSize{64, 64};
  float artScale = 2;
  float logicalPixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};
};

// Draws the given rows of a picture into an image of its size.
using RowPaint = std::function<void(Image&, PixelRows)>;

class Sprite {
  struct Private {};

 public:
  // `pixelsPerUnit` image pixels make one world unit; artScale says how many
  // image pixels make one logical pixel (for screen-space use).
  static SpritePtr Make(Image image, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f},
                        float artScale = 1);
  // Art at art.artScale: `draw` works in LOGICAL pixels of art.logicalSize
  // (the painter is pre-scaled). The result's world size is logicalSize /
  // logicalPixelsPerUnit whatever the art scale. `draw` runs later, maybe
  // more than once, maybe on another thread: it must capture by value.
  static SpritePtr Paint(const ArtSpec& art, std::function<void(Painter&)> draw);
  // A width x height picture that `paint` draws into a transparent image when
  // its pixels are needed (the same contract as Paint's `draw`).
  static SpritePtr Deferred(int width, int height, float pixelsPerUnit, Vec2 pivot, float artScale,
                            std::function<void(Image&)> paint);
  // The same for a `paint` that draws only the given rows (and so the picture
  // painted band by band is the picture painted whole).
  static SpritePtr DeferredRows(int width, int height, float pixelsPerUnit, Vec2 pivot,
                                float artScale, RowPaint paint);

  Sprite(Private, Image image, float pixelsPerUnit, Vec2 pivot, float artScale);
  Sprite(Private, int width, int height, RowPaint paint, bool byRows, float pixelsPerUnit,
         Vec2 pivot, float artScale);
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // The pixels, drawn now if they are not there. Thread-safe, but the
  // reference is only good until ReleasePixels() runs.
  const Image& image() const;
  // Paints up to `rows` more rows of drawn art ahead of its first showing
  // (art drawn whole is drawn whole); true once its pixels have been made.
  bool PaintAhead(int rows) const;
  // Lets the pixels of drawn art go (a backend has its texture); pixels
  // handed to Make are kept, since nothing could draw them again.
  void ReleasePixels() const;
  // A copy of the pixels for work beside the renderer (cutting a picture up):
  // drawn afresh if they are not in memory, and the sprite keeps nothing new.
  Image CopyPixels() const;
  // Whether the pixels are in memory now (tests and tools).
  bool hasPixels() const;
  int width() const { return width_; }
  int height() const { return height_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 pivot() const { return pivot_; }
  float artScale() const { return artScale_; }
  // Size in world units (image pixels / pixelsPerUnit).
  Vec2 worldSize() const;
  // Size in logical pixels (image pixels / artScale).
  Vec2 logicalSize() const;
  // Unique for the life of the process (textures are keyed by it).
  uint64_t id() const { return id_; }

 private:
  Image Draw() const;
  // Under the lock: paints the rows of `ahead_` up to `end`; the last of them
  // makes it the pixels.
  void PaintAheadUntil(int end) const;

  mutable std::mutex mutex_;
  mutable Image image_;
  mutable Image ahead_;  // painted up to row aheadRow_
  mutable int aheadRow_ = 0;
  mutable bool painted_ = false;  // the pixels have been made once
  RowPaint paint_;                // empty: the pixels came made
  bool byRows_ = false;
  int width_, height_;
  float pixelsPerUnit_;
  Vec2 pivot_;
  float artScale_;
  uint64_t id_;
};

}  // namespace engine
