/*
 * Hands out a texture rectangle for a sprite, found by its id or made on the first request. A
 * small image goes through Share() onto an atlas page; one that is too big, or that no page takes,
 * gets its own texture. The page index in an entry decides how its place is let go: a slot is
 * freed, a separate texture destroyed. Pages are only appended until Clear() or Forget() drops
 * them together with the entries, so stored indices stay valid.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

namespace {

// The one-texel white rim left around those two keeps filtering from mixing in a neighbour's
// colour.
constexpr int kWhiteSide = 4;  // white texels, drawn from the middle two

// `image` with a border of `gutter` pixels that repeat its edge pixels.
Image WithGutter(const Image& image, int gutter) {
  // A 10-pixel-wide image with a gutter of 2 becomes 14 wide: columns 0 to 2 copy source column 0
  // and columns 11 to 13 copy column 9. The image must not be empty, or the clamps would have no
  // valid range.
  Image padded(image.width() + 2 * gutter, image.height() + 2 * gutter);
  for (int y = 0; y < padded.height(); ++y) {
    const int sy = std::clamp(y - gutter, 0, image.height() - 1);
    for (int x = 0; x < padded.width(); ++x) {
      const int sx = std::clamp(x - gutter, 0, image.width() - 1);
      std::copy_n(image.PixelAt(sx, sy), 4, padded.PixelAt(x, y));
    }
  }
  return padded;
}

bool Opaque(const Image& image) {
  const uint8_t* p = image.data();
  for (size_t i = 3; i < static_cast<size_t>(image.pitch()) * image.height(); i += 4) {
    if (p[i] != 255) return false;
  }
  // The loop finds no transparent pixel in an empty image, so that case is ruled out here.
  return !image.empty();
}

Vec2 SizeOf(const Image& image) {
  return {static_cast<float>(image.width()), static_cast<float>(image.height())};
}

}  // namespace

int TextureCache::AddPage() {
  const TextureId texture = backend_.CreateTexture(Image(kPageSize, kPageSize));
  if (!texture) return -1;
  Page page;
  page.texture = texture;
  const AtlasSlot white = *page.slots.Allocate(kWhiteSide, kWhiteSide);
  backend_.UpdateTexture(texture, white.x, white.y,
                         Image(kWhiteSide, kWhiteSide, Color{1, 1, 1, 1}));
  page.white = {static_cast<float>(white.x + 1), static_cast<float>(white.y + 1), 2, 2};
  pages_.push_back(std::move(page));
  return static_cast<int>(pages_.size()) - 1;
}

bool TextureCache::Share(const Image& image, Entry& entry) {
  const int w = image.width() + 2 * kGutter, h = image.height() + 2 * kGutter;
  for (int i = 0; i <= static_cast<int>(pages_.size()); ++i) {
    // The index one past the last page means that every existing page was full, so a page is added
    // at that index. If that fails, Get() falls back to a separate texture.
    if (i == static_cast<int>(pages_.size()) && AddPage() < 0) return false;
    // Taken after AddPage(), whose push_back may move the pages in memory.
    Page& page = pages_[static_cast<size_t>(i)];
    const auto slot = page.slots.Allocate(w, h);
    if (!slot) continue;
    backend_.UpdateTexture(page.texture, slot->x, slot->y, WithGutter(image, kGutter));
    entry.page = i;
    entry.slot = *slot;
    // The region leaves the gutter out: a slot at x = 100 gives a rectangle that starts at 102.
    entry.region = {page.texture,
                    {static_cast<float>(slot->x + kGutter), static_cast<float>(slot->y + kGutter),
                     static_cast<float>(image.width()), static_cast<float>(image.height())},
                    {static_cast<float>(kPageSize), static_cast<float>(kPageSize)}};
    return true;
  }
  return false;
}

TextureRegion TextureCache::Get(const SpritePtr& sprite) {
  if (!sprite) return {};
  auto it = entries_.find(sprite->id());
  if (it != entries_.end()) return it->second.region;
  // A failed texture is remembered as empty so it is not retried every frame.
  Entry entry{sprite, {}, -1, {}};
  const Image& image = sprite->image();
  const bool shared = !image.empty() && image.width() <= kMostShared &&
                      image.height() <= kMostShared && Share(image, entry);
  if (!shared) {
    if (const TextureId texture = backend_.CreateTexture(image)) {
      entry.region = {texture, {0, 0, SizeOf(image).x, SizeOf(image).y}, SizeOf(image)};
    }
  }
  // Must come before the pixels are released below, since it reads them.
  entry.region.opaque = Opaque(image);
  // The texture holds the picture now; drawn art can draw its pixels again
  // if another backend asks for them.
  if (entry.region) sprite->ReleasePixels();
  return entries_.emplace(sprite->id(), std::move(entry)).first->second.region;
}

TextureRegion TextureCache::White(TextureId near) {
  auto page =
      std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.texture == near; });
  if (page == pages_.end()) {
    if (pages_.empty() && AddPage() < 0) return {};
    // Looked up again because AddPage() may have invalidated the iterator.
    page = pages_.begin();
  }
  return {
      page->texture, page->white, {static_cast<float>(kPageSize), static_cast<float>(kPageSize)}};
}

void TextureCache::ReleaseDead() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    const Entry& e = it->second;
    if (!e.sprite.expired()) {
      ++it;
      continue;
    }
    // Only the slot goes back; the page's texture stays for the other sprites on it. An entry
    // whose texture failed has nothing to free.
    if (e.page >= 0) {
      pages_[static_cast<size_t>(e.page)].slots.Free(e.slot);
    } else if (e.region) {
      backend_.DestroyTexture(e.region.texture);
    }
    it = entries_.erase(it);
  }
}

void TextureCache::Forget() {
  entries_.clear();
  pages_.clear();
}

void TextureCache::Clear() {
  for (auto& [id, entry] : entries_) {
    // Sprites on pages are passed over, as their shared texture is destroyed once, with its page,
    // below.
    if (entry.page < 0 && entry.region) backend_.DestroyTexture(entry.region.texture);
  }
  entries_.clear();
  for (const Page& page : pages_) backend_.DestroyTexture(page.texture);
  pages_.clear();
}

}  // namespace engine
