/*
 * Packs rectangles into shelves stacked down a square page, each shelf holding a sorted list of
 * its free spans. Allocate cuts from the left of a span in the best shelf or opens a new shelf at
 * top_; Free finds the shelf again by the slot's y, so a slot must come back unchanged.
 */
#include "engine/render/AtlasPage.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kShelfStep = 8;
}  // namespace

int AtlasPage::ShelfHeight(int h) {
  // Rounds up to a multiple of 8: 16 stays 16, 17 becomes 24.
  return (h + kShelfStep - 1) / kShelfStep * kShelfStep;
}

std::optional<AtlasSlot> AtlasPage::Allocate(int w, int h) {
  if (w <= 0 || h <= 0 || w > size_ || h > size_) return std::nullopt;
  const int height = ShelfHeight(h);
  // The lowest shelf that fits the height without wasting more than half of it.
  Shelf* best = nullptr;
  Span* bestSpan = nullptr;
  for (Shelf& shelf : shelves_) {
    // A rounded height of 16 accepts shelves from 16 to 32 rows.
    if (shelf.h < height || shelf.h > height * 3 / 2 + kShelfStep) continue;
    if (best && shelf.h >= best->h) continue;
    for (Span& span : shelf.free) {
      if (span.w >= w) {
        best = &shelf;
        bestSpan = &span;
        break;
      }
    }
  }
  if (!best) {
    if (top_ + height > size_) return std::nullopt;
    shelves_.push_back({top_, height, {{0, size_}}});
    top_ += height;
    best = &shelves_.back();
    bestSpan = &best->free.front();
  }
  const AtlasSlot slot{bestSpan->x, best->y, w, h};
  bestSpan->x += w;
  bestSpan->w -= w;
  // A used-up span is removed, so a full shelf has an empty free list.
  if (bestSpan->w == 0) best->free.erase(best->free.begin() + (bestSpan - best->free.data()));
  used_ += static_cast<long>(w) * h;
  return slot;
}

void AtlasPage::Free(const AtlasSlot& slot) {
  const auto shelf =
      std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.y == slot.y; });
  if (shelf == shelves_.end()) return;
  auto& free = shelf->free;
  auto next = std::lower_bound(free.begin(), free.end(), slot.x,
                               [](const Span& s, int x) { return s.x < x; });
  next = free.insert(next, {slot.x, slot.w});
  // Joins the neighbours it touches.
  if (next + 1 != free.end() && next->x + next->w == (next + 1)->x) {
    // Merging rightwards first keeps next valid for the leftward merge.
    next->w += (next + 1)->w;
    free.erase(next + 1);
  }
  if (next != free.begin() && (next - 1)->x + (next - 1)->w == next->x) {
    (next - 1)->w += next->w;
    free.erase(next);
  }
  used_ -= static_cast<long>(slot.w) * slot.h;
  // Empty shelves at the bottom give their rows back for any height.
  while (!shelves_.empty() && shelves_.back().free.size() == 1 &&
         shelves_.back().free.front().w == size_) {
    // Only the last shelf can go, since top_ must stay below all the others.
    top_ = shelves_.back().y;
    shelves_.pop_back();
  }
}

}  // namespace engine
