// Slots on an atlas page: shelves filled left to right, slots given back and
// reused, and rows of empty shelves at the bottom free for any height.
#include <gtest/gtest.h>

#include "engine/render/AtlasPage.h"

namespace engine {
namespace {

TEST(AtlasPageTest, PicturesOfOneHeightShareAShelfAndANewHeightOpensAnother) {
  AtlasPage page(64);
  EXPECT_EQ(page.Allocate(20, 10), (AtlasSlot{0, 0, 20, 10}));
  EXPECT_EQ(page.Allocate(30, 12), (AtlasSlot{20, 0, 30, 12})) << "both round up to 16 rows";
  EXPECT_EQ(page.Allocate(20, 10), (AtlasSlot{0, 16, 20, 10})) << "the first shelf is full";
  EXPECT_EQ(page.Allocate(8, 30), (AtlasSlot{0, 32, 8, 30}));
  // The shelf at row 32 holds a picture 30 high, leaving two rows at most below it, so an 8 x 8
  // picture has to go on a taller shelf; the first still has columns 50 to 63.
  EXPECT_EQ(page.Allocate(8, 8), (AtlasSlot{50, 0, 8, 8})) << "a lower shelf not much taller";
  EXPECT_EQ(page.Allocate(20, 20), (AtlasSlot{8, 32, 20, 20}));
  EXPECT_EQ(page.Allocate(8, 40), std::nullopt) << "no row left for a new shelf";
  EXPECT_EQ(page.Allocate(65, 4), std::nullopt);
  EXPECT_EQ(page.Allocate(0, 4), std::nullopt);
  // The pictures' own sizes are counted, not the rows they round up to.
  EXPECT_EQ(page.usedArea(), 20 * 10 + 30 * 12 + 20 * 10 + 8 * 30 + 8 * 8 + 20 * 20);
}

TEST(AtlasPageTest, AFreedSlotIsReusedAndFreedNeighboursJoin) {
  AtlasPage page(64);
  // Three widths of 20 leave 4 of 64 columns, so the 40-wide picture below fits this shelf just
  // when the gaps of a and b become one.
  const AtlasSlot a = *page.Allocate(20, 8), b = *page.Allocate(20, 8), c = *page.Allocate(20, 8);
  page.Free(b);
  EXPECT_EQ(page.Allocate(16, 8), (AtlasSlot{20, 0, 16, 8})) << "into the gap";
  page.Free(AtlasSlot{20, 0, 16, 8});
  page.Free(a);
  EXPECT_EQ(page.Allocate(40, 8), (AtlasSlot{0, 0, 40, 8})) << "the two gaps joined";
  page.Free(c);
  page.Free(AtlasSlot{0, 0, 40, 8});
  EXPECT_EQ(page.usedArea(), 0);
  EXPECT_EQ(page.Allocate(64, 64), (AtlasSlot{0, 0, 64, 64}))
      << "the empty shelf gave its rows back";
}

}  // namespace
}  // namespace engine
