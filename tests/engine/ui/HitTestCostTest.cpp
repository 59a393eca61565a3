// The interface's hit test costs nothing while nothing happens: it runs on
// pointer events and after the interface changed, and the drawing order is
// worked out again only after a change.
#include <gtest/gtest.h>

#include <functional>

#include "UITestSupport.h"
#include "engine/ui/Mask.h"

namespace engine::test {
namespace {

// Spans x 200..520 and y 600..720, so kOnButton is its centre.
constexpr Rect kButtonRect{200, 600, 320, 120};
constexpr Vec2 kOnButton{360, 660};

// Counts the times the pointer comes over its object.
struct HoverProbe : Component, PointerHandler {
  int enters = 0;
  void OnPointerEnter(const PointerEvent&) override { ++enters; }
};

class HitTestCostTest : public UIFixture {
 protected:
  // The counters live in the scene's UISystem and keep counting, so the tests compare differences
  // from a reading rather than absolute values.
  UISystem& ui() { return scene.System<UISystem>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

// Reads both counters once and then checks them against that reading after idle frames, after a
// moved widget and after pointer events.
TEST_F(HitTestCostTest, AnIdlePointerIsNotHitTested) {
  Button& button = MakeButton("Button", kButtonRect);
  Move(kOnButton);
  // Read after the move, so the hit test caused by coming onto the button belongs to the baseline.
  const int rebuilds = ui().orderRebuilds(), tests = ui().hitTests();

  Frames(50);
  // A widget that only moves is no change of the interface.
  RectOf(button.object())->SetAnchoredPosition({300, 700});
  Frames(5);
  EXPECT_EQ(ui().hitTests(), tests);
  EXPECT_EQ(ui().orderRebuilds(), rebuilds);

  // One pointer move costs exactly one test, counted from the same baseline as before.
  Move({100, 100});
  EXPECT_EQ(ui().hitTests(), tests + 1);
  Down({100, 100});
  // These three frames must add nothing. Had the held pointer been tested in each of them, the
  // total below would be 6 instead of 3.
  Frames(3);  // held still
  Up({100, 100});
  EXPECT_EQ(ui().hitTests(), tests + 3) << "the move, the press and the release";
  EXPECT_EQ(ui().orderRebuilds(), rebuilds) << "pointer events do not change the order";
}

// Two buttons share one rectangle, so which click counter goes up shows which of them the hit test
// found on top. The rows build on each other: each starts from the interface the previous one
// left, and the expected clicks are running totals.
TEST_F(HitTestCostTest, EachChangeOfTheInterfaceReordersOnceAndTheNextPressFollowsIt) {
  Button& under = MakeButton("Under", kButtonRect);
  Button& over = MakeButton("Over", kButtonRect);
  auto clicksUnder = CountClicks(under), clicksOver = CountClicks(over);
  // The holder is made after both buttons and so draws over them. It is no raycast target, so it
  // takes no press itself, and it fills the 720 x 1280 screen so that a button moved into it stays
  // under kOnButton.
  UIImage& holder = CreateImage(root(), "Holder", Color{1, 1, 1, 0});
  holder.raycastTarget = false;
  Place(holder.object(), {0, 0, 720, 1280});
  Canvas& top = CreateCanvas(scene, "Top", 1);
  // A frame passes with the finished setup, so the first row is measured on its own change.
  Frame();

  struct Change {
    const char* what;
    std::function<void()> make;
    // Totals since the start of the test. A row going from 1, 0 to 1, 1 means that its tap went to
    // the upper button.
    int clicksUnder, clicksOver;
  };
  const Change changes[] = {
      {"the covering button is hidden", [&] { over.object().SetActive(false); }, 1, 0},
      {"it is shown again", [&] { over.object().SetActive(true); }, 1, 1},
      {"its image is disabled", [&] { over.object().GetComponent<UIImage>()->SetEnabled(false); },
       2, 1},
      {"it is enabled again", [&] { over.object().GetComponent<UIImage>()->SetEnabled(true); }, 2,
       2},
      {"the lower button moves under a later sibling",
       [&] { under.transform().SetParent(holder.object().ref(), false); }, 3, 2},
      {"the other one moves to the top canvas",
       [&] { over.transform().SetParent(top.object().ref(), false); }, 3, 3},
      {"the top canvas goes below", [&] { top.sortingOrder = -1; }, 4, 3},
      {"a mask above the lower button hides it",
       [&] {
         // Adding the mask and shrinking the holder to y 0..100 are two edits before one tap, and
         // they still cost one rebuild. The lower button at y 600..720 is then clipped away, so
         // the tap reaches the other one on the lower canvas.
         holder.object().AddComponent<Mask>();
         Place(holder.object(), {0, 0, 720, 100});
       },
       4, 4},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Read before the change. The tap holds both a press and a release, yet only one rebuild may
    // follow, so the release has to reuse the order worked out for the press.
    const int rebuilds = ui().orderRebuilds();
    change.make();
    Tap(kOnButton);
    EXPECT_EQ(ui().orderRebuilds(), rebuilds + 1);
    EXPECT_EQ(*clicksUnder, change.clicksUnder);
    EXPECT_EQ(*clicksOver, change.clicksOver);
  }
}

// The pointer reaches the spot while the button is inactive and then stays still. The enter can
// therefore only come from the hit test that the activation causes, within a single frame.
TEST_F(HitTestCostTest, AWidgetAppearingUnderAStillPointerIsHoveredAtOnce) {
  Button& button = MakeButton("Button", kButtonRect);
  auto& hover = button.object().AddComponent<HoverProbe>();
  button.object().SetActive(false);
  Move(kOnButton);
  Frames(3);
  EXPECT_EQ(hover.enters, 0);

  button.object().SetActive(true);
  Frame();
  EXPECT_EQ(hover.enters, 1);
}

TEST_F(HitTestCostTest, AGraphicDestroyedThisFrameIsNoLongerHit) {
  Button& button = MakeButton("Button", kButtonRect);
  Frame();
  ASSERT_TRUE(ui().Raycast(kOnButton).graphic);
  // No frame runs between Destroy and the raycast, so the destroyed graphic has to be skipped at
  // once. The tap that follows finds no widget and counts for the game.
  scene.Destroy(button.object().ref());
  EXPECT_FALSE(ui().Raycast(kOnButton).graphic);
  Tap(kOnButton);
  EXPECT_EQ(probe.taps, 1);
}

}  // namespace
}  // namespace engine::test
