#pragma once
// One backend's textures for the sprites drawn on it, keyed by sprite
// identity. A texture is made the first time its sprite is drawn and let go
// by ReleaseDead() once the sprite is gone, or when the cache is destroyed.
// Once its texture is made, a drawn sprite's pixels are let go (see Sprite).
// The backend must outlive the cache.
#include <memory>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(RenderBackend& backend) : backend_(backend) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // 0 when the texture cannot be made (the failure is logged once a sprite).
  TextureId Get(const SpritePtr& sprite);
  // Whether the sprite's texture was made (or failed) already.
  bool Has(const Sprite& sprite) const { return entries_.count(sprite.id()) != 0; }
  void ReleaseDead();
  void Clear();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    TextureId texture = 0;
  };
  RenderBackend& backend_;
  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
