#include "engine/render/Sprite.h"

#include <atomic>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextSpriteId{1};
}

SpritePtr Sprite::Make(Image image, float pixelsPerUnit, Vec2 pivot, float artScale) {
  if (!(pixelsPerUnit > 0)) {
    Log::Warning("Sprite: pixels per unit must be positive; using 100");
    pixelsPerUnit = 100;
  }
  if (!(artScale > 0)) {
    Log::Warning("Sprite: art scale must be positive; using 1");
    artScale = 1;
  }
  image.BleedEdges();
  return std::make_shared<const Sprite>(Private{}, std::move(image), pixelsPerUnit, pivot,
                                        artScale);
}

SpritePtr Sprite::Paint(const ArtSpec& spec, const std::function<void(Painter&)>& draw) {
  const float scale = spec.artScale > 0 ? spec.artScale : 1;
  Image image(int(std::ceil(spec.logicalSize.x * scale)),
              int(std::ceil(spec.logicalSize.y * scale)));
  Painter painter(image, Affine::Scaling({scale, scale}));
  if (draw) draw(painter);
  return Make(std::move(image), spec.logicalPixelsPerUnit * scale, spec.pivot, scale);
}

Sprite::Sprite(Private, Image image, float pixelsPerUnit, Vec2 pivot, float artScale)
    : image_(std::move(image)),
      pixelsPerUnit_(pixelsPerUnit),
      pivot_(pivot),
      artScale_(artScale),
      id_(nextSpriteId++) {}

Vec2 Sprite::worldSize() const {
  return {image_.width() / pixelsPerUnit_, image_.height() / pixelsPerUnit_};
}

Vec2 Sprite::logicalSize() const {
  return {image_.width() / artScale_, image_.height() / artScale_};
}

}  // namespace engine
