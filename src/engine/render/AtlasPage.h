#pragma once
// Where pictures go on one page of a texture atlas: shelves of rows, filled
// left to right and reused once what stood there is let go. Pure bookkeeping
// in pixels; the texture itself belongs to the TextureCache.
#include <optional>
#include <vector>

namespace engine {

struct AtlasSlot {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const AtlasSlot&) const = default;
};

class AtlasPage {
 public:
  explicit AtlasPage(int size) : size_(size) {}

  int size() const { return size_; }
  // A free w x h slot, or nothing when the page has no room for it.
  std::optional<AtlasSlot> Allocate(int w, int h);
  // Gives back a slot Allocate returned.
  void Free(const AtlasSlot& slot);
  // Pixels of the page in slots now (tests and tools).
  long usedArea() const { return used_; }

 private:
  struct Span {
    int x, w;
  };
  struct Shelf {
    int y, h;
    std::vector<Span> free;  // sorted by x, never touching
  };
  // Heights round up so that pictures of nearly one height share a shelf.
  static int ShelfHeight(int h);

  int size_;
  int top_ = 0;  // the first row below every shelf
  std::vector<Shelf> shelves_;
  long used_ = 0;
};

}  // namespace engine
