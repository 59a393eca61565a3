#include "engine/render/TextureCache.h"

namespace engine {

TextureId TextureCache::Get(const SpritePtr& sprite) {
  if (!sprite) return 0;
  auto it = entries_.find(sprite->id());
  if (it != entries_.end()) return it->second.texture;
  // A failed texture is remembered as 0 so it is not retried every frame.
  const TextureId texture = backend_.CreateTexture(sprite->image());
  // The texture holds the picture now; drawn art can draw its pixels again
  // if another backend asks for them.
  if (texture) sprite->ReleasePixels();
  entries_.emplace(sprite->id(), Entry{sprite, texture});
  return texture;
}

void TextureCache::ReleaseDead() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.sprite.expired()) {
      if (it->second.texture) backend_.DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Clear() {
  for (auto& [id, entry] : entries_) {
    if (entry.texture) backend_.DestroyTexture(entry.texture);
  }
  entries_.clear();
}

}  // namespace engine
