/*
 * Plays frames, as draw lists, into one KeptLayer and checks the plan each gets: draw on the
 * screen, draw the whole layer, or draw parts of the layer. A plan depends on the frames before
 * it, so a test that wants parts first plays two equal frames, the second of which gives the
 * whole-layer plan. The checks look at plans and their rectangles, never at pixels.
 */
#include "engine/render/KeptLayer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using Draw = KeptLayer::Draw;

constexpr Rect kScreen{0, 0, 720, 1280};

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// One part must hold all of `r`; a rectangle covered only by two parts together counts as not
// covered.
bool Covered(const Rect& r, const std::vector<Rect>& parts) {
  for (const Rect& part : parts) {
    if (Inside(r, part)) return true;
  }
  return false;
}

// Overlapping parts count twice, so the sum is an upper bound on the pixels touched.
float Area(const std::vector<Rect>& parts) {
  float area = 0;
  for (const Rect& p : parts) area += p.w * p.h;
  return area;
}

class KeptLayerTest : public ::testing::Test {
 protected:
  // A full-screen backdrop, then `moving` small sprites in a row at `x`.
  DrawList Frame(float x, int moving = 1, bool backdrop = true) const {
    DrawList list;
    if (backdrop) list.DrawSprite(art_, kScreen);
    // Each sprite lies 80 right of and 100 below the last, so the 40 x 40 squares never overlap.
    for (int i = 0; i < moving; ++i) list.DrawSprite(art_, {x + 80.0f * i, 100.0f * i, 40, 40});
    return list;
  }
  // Every call adds a frame to the layer's history, so calls whose plan is ignored still matter.
  KeptLayer::Plan Next(const DrawList& list) { return layer_.Next(list, 0, look_, text_); }

  KeptLayer layer_;
  KeptLayer::Look look_{{{0, 0, 0, 1}, {0, 0, 0, 1}, true}, kScreen, 1, 0, 0};
  TextRenderer& text_ = TextRenderer::Shared();
  SpritePtr art_ = test::SolidSprite(4, 4, {1, 1, 1, 1});
};

TEST_F(KeptLayerTest, ABusyFrameIsDrawnOnTheScreenThenInTheLayerWholeThenWhereItChanged) {
  EXPECT_EQ(Next(Frame(100)).draw, Draw::Screen);  // nothing to compare with yet
  EXPECT_EQ(Next(Frame(100)).draw, Draw::WholeLayer);
  const KeptLayer::Plan moved = Next(Frame(300));
  ASSERT_EQ(moved.draw, Draw::LayerParts);
  EXPECT_TRUE(Covered({100, 0, 40, 40}, moved.parts));  // where it was
  EXPECT_TRUE(Covered({300, 0, 40, 40}, moved.parts));  // where it is
  // Two 40 x 40 sprites may each grow by 2 px a side, to 44 x 44. One box around both would be 240
  // x 40 = 9600, well over the limit of 3872.
  EXPECT_LT(Area(moved.parts), 2 * 44 * 44);
  const KeptLayer::Plan still = Next(Frame(300));
  EXPECT_EQ(still.draw, Draw::LayerParts);
  EXPECT_TRUE(still.parts.empty());  // the layer is shown as it is
}

TEST_F(KeptLayerTest, ATurnedQuadIsDrawnAgainWhereItsCornersReach) {
  const auto bar = [&](float x) {
    DrawList list = Frame(0);
    list.Quad({art_, {}, {x, 600, 200, 10}, 90});
    return list;
  };
  Next(bar(100));
  Next(bar(100));
  const KeptLayer::Plan plan = Next(bar(400));
  ASSERT_EQ(plan.draw, Draw::LayerParts);
  // The flat bar spans 100..300 by 600..610, with its centre at (200, 605). Turned by 90 degrees
  // it spans 195..205 by 505..705, far outside its unturned rectangle.
  EXPECT_TRUE(Covered({195, 505, 10, 200}, plan.parts));  // upright about its centre
  EXPECT_TRUE(Covered({495, 505, 10, 200}, plan.parts));
}

TEST_F(KeptLayerTest, ManyChangesAreDrawnAgainInAFewParts) {
  Next(Frame(0, 8));
  Next(Frame(0, 8));
  const KeptLayer::Plan plan = Next(Frame(20, 8));
  ASSERT_EQ(plan.draw, Draw::LayerParts);
  EXPECT_LE(plan.parts.size(), 4u);
  for (int i = 0; i < 8; ++i) {
    // A shift of 20 joins the old and new squares into one 60 x 40 box. Eight such boxes must fit
    // in four parts, so neighbours have to be merged.
    EXPECT_TRUE(Covered({80.0f * i, 100.0f * i, 60, 40}, plan.parts)) << "sprite " << i;
  }
}

// Frames the layer cannot serve, or would serve at a loss, go to the screen.
struct ScreenCase {
  const char* name;
  std::function<void(KeptLayerTest&, DrawList&, KeptLayer::Look&)> change;
};

class KeptLayerScreenTest : public KeptLayerTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // Starts from the same list as the frames played before, so the case's change is the only
  // difference. It may also write to `look`, which the caller must then pass on.
  DrawList Changed(KeptLayer::Look& look) {
    DrawList list = Frame(100);
    GetParam().change(*this, list, look);
    return list;
  }
};

TEST_P(KeptLayerScreenTest, TheFrameGoesToTheScreenAndTheLayerIsDrawnWholeWhenTakenUpAgain) {
  Next(Frame(100));
  Next(Frame(100));
  KeptLayer::Look changed = look_;
  const DrawList list = Changed(changed);
  EXPECT_EQ(layer_.Next(list, 0, changed, text_).draw, Draw::Screen);
  // The same changed frame again now has an equal one before it, so the layer is taken up, but
  // none of its old pixels are reused.
  EXPECT_EQ(layer_.Next(list, 0, changed, text_).draw, Draw::WholeLayer);
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptLayerScreenTest,
    ::testing::Values(ScreenCase{"ACommandMore",
                                 [](KeptLayerTest&, DrawList& list, KeptLayer::Look&) {
                                   list.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
                                 }},
                      ScreenCase{"AnotherPixelScale",
                                 [](KeptLayerTest&, DrawList&, KeptLayer::Look& look) {
                                   look.pixelScale = 2;
                                 }},
                      ScreenCase{"AnotherBackground",
                                 [](KeptLayerTest&, DrawList&, KeptLayer::Look& look) {
                                   look.background.top = {1, 0, 0, 1};
                                 }},
                      ScreenCase{"NewFonts", [](KeptLayerTest&, DrawList&,
                                                KeptLayer::Look& look) { ++look.fonts; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptLayerTest, SmallSpritesOnAPlainBackgroundStayOnTheScreen) {
  KeptLayer::Look plain = look_;
  plain.background.covered = false;
  // Covers both a repeated and a moved frame. Three sprites fill 4800 of 921600 square units, too
  // little to be worth a layer.
  for (float x : {100.0f, 100.0f, 200.0f, 200.0f}) {
    EXPECT_EQ(layer_.Next(Frame(x, 3, false), 0, plain, text_).draw, Draw::Screen);
  }
}

TEST_F(KeptLayerTest, ALayerThatLostItsPixelsIsDrawnWholeAgain) {
  Next(Frame(100));
  Next(Frame(100));
  ASSERT_EQ(Next(Frame(100)).draw, Draw::LayerParts);
  layer_.Forget();
  // Forget drops the pixels but not the frame to compare with; otherwise this would be Screen, as
  // for a first frame.
  EXPECT_EQ(Next(Frame(100)).draw, Draw::WholeLayer);
}

}  // namespace
}  // namespace engine
