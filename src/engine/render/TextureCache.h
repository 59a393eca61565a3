#pragma once
// One backend's textures for the sprites drawn on it, keyed by sprite
// identity. Small sprites share atlas pages (kPageSize square textures), so
// that a frame's sprites sample few textures and go to the backend in few
// batches; big ones get a texture each. A sprite's place is made the first
// time it is drawn and let go by ReleaseDead() once the sprite is gone (its
// atlas slot is reused), or when the cache is destroyed. Once its pixels are
// uploaded, a drawn sprite's pixels are let go (see Sprite). Each page also
// holds a block of white texels for plain colours. The backend must outlive
// the cache.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasPage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

// Where a sprite's pixels are: a rectangle of a texture, in texture pixels.
struct TextureRegion {
  TextureId texture = 0;  // 0: none (the texture could not be made)
  Rect rect;
  Vec2 textureSize;
  bool opaque = false;  // every pixel of the sprite is opaque
  explicit operator bool() const { return texture != 0; }
};

class TextureCache {
 public:
  static constexpr int kPageSize = 1024;
  // Sprites up to this size on each side share pages.
  static constexpr int kMostShared = 256;
  // Pixels around each shared sprite that repeat its edge, so that filtering
  // at its border never samples a neighbour.
  static constexpr int kGutter = 2;

  explicit TextureCache(RenderBackend& backend) : backend_(backend) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // An empty region when the texture cannot be made (the failure is logged once a sprite).
  TextureRegion Get(const SpritePtr& sprite);
  // Whether the sprite's place was made (or failed) already.
  bool Has(const Sprite& sprite) const { return entries_.count(sprite.id()) != 0; }
  // White texels on the page of `near` when it is a page, else on the first page.
  TextureRegion White(TextureId near);
  void ReleaseDead();
  void Clear();
  // The backend has lost every texture (a lost context): forgets them
  // without asking the backend to destroy any; each is made again when drawn.
  void Forget();
  size_t size() const { return entries_.size(); }
  size_t pages() const { return pages_.size(); }

 private:
  struct Page {
    TextureId texture = 0;
    AtlasPage slots{kPageSize};
    Rect white;
  };
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    TextureRegion region;
    int page = -1;  // -1: a texture of its own
    AtlasSlot slot;
  };

  // Puts `image` on a page with its gutter; false when no page can take it.
  bool Share(const Image& image, Entry& entry);
  int AddPage();

  RenderBackend& backend_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::vector<Page> pages_;
};

}  // namespace engine
