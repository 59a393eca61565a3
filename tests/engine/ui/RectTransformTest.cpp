/*
 * Checks how rectangles are laid out from anchors, pivot, size and scale, by comparing world
 * rectangles with numbers worked out by hand. The fixture holds a scene with one canvas, and each
 * test hangs rectangles under it, sets their fields and reads WorldRect. The expected values imply
 * a canvas of 720 by 1280 with its corner at the origin and y growing downwards. Nothing steps the
 * scene, so the rectangle must follow from the current fields at the moment it is asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The tolerance absorbs float rounding, since fractions such as 0.1f have no exact binary form.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.w, expected.w, 1e-3);
  EXPECT_NEAR(actual.h, expected.h, 1e-3);
}

class RectTransformTest : public ::testing::Test {
 protected:
  Scene scene;
  // Declared after scene, because members are initialised in that order and MakeCanvas already
  // needs a live scene.
  Ref<Object> canvas = MakeCanvas();

  Ref<Object> MakeCanvas() {
    auto o = scene.CreateObject("Canvas");
    o->AddComponent<Canvas>();
    return o;
  }
  // Gives back a reference to the component while the Ref to its object is dropped, so tests rely
  // on the hierarchy to keep the object.
  RectTransform& Make(const std::string& name, const Ref<Object>& parent) {
    return scene.CreateObject(name, parent)->AddComponent<RectTransform>();
  }
};

struct AnchorCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  Rect expected;
};

// Bottom-middle traced: the anchor is (360, 1280), the position lifts the pivot to (360, 1240),
// and pivot (0.5, 1) puts the corner at 360 - 200 = 160 and 1240 - 120 = 1120. When stretched,
// sizeDelta is added to the span between the anchors: 720 - 40 = 680.
TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangleInTheCanvas) {
  const AnchorCase cases[] = {
      {"centred point anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {200, 100},
       {0, 0},
       {260, 590, 200, 100}},
      {"top-left pivot at the top-left corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {200, 100},
       {10, 20},
       {10, 20, 200, 100}},
      {"bottom-middle, 40 px above the bottom",
       {0.5f, 1},
       {0.5f, 1},
       {0.5f, 1},
       {400, 120},
       {0, -40},
       {160, 1120, 400, 120}},
      {"stretched with 20 px margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-40, -40},
       {0, 0},
       {20, 20, 680, 1240}},
      {"stretched across the top 10 %",
       {0, 0},
       {1, 0.1f},
       {0.5f, 0},
       {0, 0},
       {0, 5},
       {0, 5, 720, 128}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform& r = Make("r", canvas);
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.sizeDelta = c.sizeDelta;
    r.SetAnchoredPosition(c.position);
    ExpectRect(r.WorldRect(), c.expected);
  }
}

TEST_F(RectTransformTest, AnchoredPositionIsTheTransformsLocalPosition) {
  RectTransform& r = Make("icon", canvas);
  r.Anchor({0, 0}, {50, 50});
  r.transform().localPosition = {100, 30, 0};  // code that moves objects by their Transform
  EXPECT_EQ(r.anchoredPosition(), (Vec2{100, 30}));
  ExpectRect(r.WorldRect(), {100, 30, 50, 50});
}

TEST_F(RectTransformTest, ChildrenLayOutInsideTheirParentsRectangle) {
  RectTransform& panel = Make("Panel", canvas);
  panel.Anchor({0.5f, 0.5f}, {600, 800}, {0, 100});  // 60..660 x 340..1140
  RectTransform& header = Make("Header", panel.object().ref());
  header.StretchHorizontally(0, 100, 10);
  RectTransform& close = Make("Close", header.object().ref());
  // Anchor uses the anchor point as the pivot too: the header's right edge 660 less 10 is this
  // rectangle's right edge, so x = 650 - 80 = 570.
  close.Anchor({1, 0}, {80, 80}, {-10, 10});
  RectTransform& body = Make("Body", panel.object().ref());
  // The margins start with left and top: x = 60 + 20, y = 340 + 120, height = 800 - 120 - 20 =
  // 660.
  body.Stretch(20, 120, 20, 20);

  ExpectRect(panel.WorldRect(), {60, 340, 600, 800});
  ExpectRect(header.WorldRect(), {60, 350, 600, 100});
  ExpectRect(close.WorldRect(), {570, 360, 80, 80});
  ExpectRect(body.WorldRect(), {80, 460, 560, 660});
  EXPECT_FLOAT_EQ(body.width(), 560);
  EXPECT_FLOAT_EQ(body.height(), 660);
}

TEST_F(RectTransformTest, ScaleShrinksTheWholeHierarchyAroundThePivot) {
  RectTransform& popup = Make("Popup", canvas);
  popup.Anchor({0.5f, 0.5f}, {400, 400});  // 160..560 x 440..840, pivot at (360, 640)
  RectTransform& button = Make("Button", popup.object().ref());
  button.Anchor({0, 0}, {100, 50}, {40, 40});  // 200..300 x 480..530 unscaled
  popup.transform().localScale = {0.5f, 0.5f};

  ExpectRect(popup.WorldRect(), {260, 540, 200, 200});
  // The parent's scale pulls the corner towards the popup's pivot: 360 + (200 - 360) * 0.5 = 280
  // and 640 + (480 - 640) * 0.5 = 560.
  ExpectRect(button.WorldRect(), {280, 560, 50, 25});
  EXPECT_EQ(button.WorldScale(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(button.ParentScale(), (Vec2{0.5f, 0.5f}));

  // A child's own scale goes around the child's pivot, on top of the parent's:
  // with the pivot at its bottom-right corner (200, 480 unscaled, 280, 560 on
  // screen) that corner stays put.
  button.pivot = {1, 1};
  button.transform().localScale = {2, 2};
  // The scales multiply to 0.5 * 2 = 1, so the size is 100 x 50 again, reaching up and left from
  // (280, 560).
  ExpectRect(button.WorldRect(), {180, 510, 100, 50});
}

TEST_F(RectTransformTest, SetSizeKeepsTheAnchorsAndAPlainObjectPassesItsParentThrough) {
  RectTransform& bar = Make("Bar", canvas);
  bar.StretchHorizontally(1, 150);
  bar.SetSize({500, 200});
  EXPECT_EQ(bar.anchorMin, (Vec2{0, 1}));
  // The stretched anchors stay, so the new width is centred between them: (720 - 500) / 2 = 110.
  // The bottom edge stays at 1280, which gives y = 1080.
  ExpectRect(bar.WorldRect(), {110, 1080, 500, 200});

  auto group = scene.CreateObject("Group", bar.object().ref());  // no RectTransform
  RectTransform& inside = Make("Inside", group);
  inside.Stretch();
  ExpectRect(inside.WorldRect(), bar.WorldRect());
}

TEST_F(RectTransformTest, ACanvasAlwaysCoversTheScreensSafeArea) {
  RectTransform& own = canvas->AddComponent<RectTransform>();
  own.Anchor({0, 0}, {10, 10}, {300, 300});
  // The anchors set on the canvas's own object have no effect on its rectangle.
  ExpectRect(own.WorldRect(), kPlayField);
  auto nested = scene.CreateObject("Nested", own.object().ref());
  nested->AddComponent<Canvas>();
  RectTransform& r = Make("Full", nested);
  r.Stretch();
  ExpectRect(r.WorldRect(), kPlayField);
}

// A phone taller than the field with a notch: the canvas and what is anchored
// to its edges follow the safe area, a backdrop the whole screen, whatever holds it.
TEST_F(RectTransformTest, OnAnyScreenShapeCanvasesKeepToTheSafeAreaAndBackdropsFillTheScreen) {
  const ScreenShape shape{{0, -160, 720, 1600}, {0, -110, 720, 1520}};
  scene.SetScreen(shape);
  RectTransform& corner = Make("Corner", canvas);
  corner.Anchor({0, 0}, {96, 96}, {28, 24});
  // Measured from the top of the safe area: -110 + 24 = -86.
  ExpectRect(corner.WorldRect(), {28, -86, 96, 96});
  RectTransform& card = Make("Card", canvas);
  card.Anchor({0.5f, 0.5f}, {400, 200});
  card.transform().localScale = {0.5f, 0.5f};
  RectTransform& backdrop = Make("Backdrop", card.object().ref());
  backdrop.Stretch();
  backdrop.fillsScreen = true;
  ExpectRect(backdrop.WorldRect(), shape.visible);
  RectTransform& inside = Make("Inside", backdrop.object().ref());
  inside.Anchor({1, 1}, {50, 50});
  // The backdrop's bottom is -160 + 1600 = 1440, so y = 1390. The size stays 50 although the card
  // is scaled by 0.5, so fillsScreen drops the inherited scale as well.
  ExpectRect(inside.WorldRect(), {670, 1390, 50, 50});
}

}  // namespace
}  // namespace engine
