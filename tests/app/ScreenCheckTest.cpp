// The rules of the interface check, each on a small screen that breaks it.
#include "app/ScreenCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIBuild.h"

namespace screen_check {
namespace {

using engine::Color;
using engine::Image;

// A picture of `w` x `h` opaque where `inside` says so.
Image Picture(int w, int h, const std::function<bool(float x, float y)>& inside) {
  // Pixels for which `inside` is false are never set, so they keep whatever a new Image starts
  // with.
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The shape is sampled at pixel centres, so one centred in the frame meets opposite edges
      // with equal counts. With a width of 100 and a centre of 50, columns 0 and 99 both lie 49.5
      // away.
      if (inside(x + 0.5f, y + 0.5f)) image.Set(x, y, Color{1, 1, 1, 1});
    }
  }
  return image;
}

TEST(ScreenCheck, APictureIsCutWhereItRunsIntoOneEdgeAndNotTheOpposite) {
  auto disc = [](float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
  };
  struct Case {
    const char* what;
    Image picture;
    std::vector<std::string> cut;
  };
  // The disc of radius 50 puts 14 pixels on each of the four edges, so it counts as filling its
  // frame. The pill has 80 pixels on both top and bottom and none at the sides. The disc at y 80
  // has 70 in the bottom row and none in the top one, and the bar fills 10 of 30 rows at the left
  // and none at the right: only these two are uneven.
  const Case cases[] = {
      {"a disc with room around it", Picture(100, 100, disc(50, 50, 40)), {}},
      {"a disc that fills its frame", Picture(100, 100, disc(50, 50, 50)), {}},
      {"a panel from edge to edge", Picture(80, 40, [](float, float) { return true; }), {}},
      {"a pill as tall as its frame",
       Picture(120, 40, [](float x, float) { return x > 20 && x < 100; }),
       {}},
      {"a disc pushed out at the bottom", Picture(100, 100, disc(50, 80, 40)), {"bottom"}},
      {"a bar cut at its left end",
       Picture(100, 30, [](float x, float y) { return x < 70 && y > 10 && y < 20; }),
       {"left"}},
      {"nothing drawn", Picture(10, 10, [](float, float) { return false; }), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CutEdges(c.picture), c.cut) << c.what;
}

class ScreenCheckScene : public ::testing::Test {
 protected:
  engine::Scene scene;
  // Must stay declared after `scene`, which its initialiser uses.
  engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");

  engine::Button& MakeButton(const std::string& name, engine::Rect at) {
    engine::Button& button = engine::CreateButton(canvas.object().ref(), name, "");
    // Anchor takes the size before the position, the other way round from Rect. Positions count
    // from the top left corner, with y growing downwards.
    engine::RectOf(button.object())->Anchor({0, 0}, {at.w, at.h}, {at.x, at.y});
    return button;
  }
  // The text doubles as the object's name, which is how the tests find it in a problem line. Best
  // fit may go from `size` down to 8, far enough to fall below kTextFloor: for size 40 that floor
  // is 32.
  engine::UIText& MakeText(const std::string& text, engine::Rect at, float size) {
    engine::UIText& shown = engine::CreateText(canvas.object().ref(), text, text, size);
    shown.bestFit = true;
    shown.maxSize = size;
    shown.minSize = 8;
    engine::RectOf(shown.object())->Anchor({0, 0}, {at.w, at.h}, {at.x, at.y});
    return shown;
  }
};

TEST_F(ScreenCheckScene, WidgetsAFingerReachesMustBeBigAndApart) {
  // Big spans x 100 to 300 and y 100 to 200, so Beside shares a 50x50 corner with it, while both
  // are large enough to tap. Small fails on its width alone, 60 against 80, however tall it is.
  MakeButton("Big", {100, 100, 200, 100});
  MakeButton("Beside", {250, 150, 200, 100});  // over a corner of Big
  MakeButton("Small", {100, 400, 60, 120});
  MakeButton("Covered", {100, 700, 40, 40});
  engine::Canvas& popup = engine::CreateCanvas(scene, "Popup", 10);
  // The panel lies on the canvas of order 10 and spans y 600 to 900. It hides Covered, whose 40x40
  // would otherwise be reported, and stays clear of Small, which ends at 520.
  engine::CreateImage(popup.object().ref(), "Dim")
      .rectTransform()
      ->Anchor({0, 0}, {720, 300}, {0, 600});
  scene.Frame(0.01);

  const auto problems = TapProblems(scene);
  // An ASSERT, because the lines below index into the list. They also expect the overlap ahead of
  // the size problem.
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("\"Big\" and \"Beside\" overlap"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("\"Small\" is 60x120"), std::string::npos) << problems[1];
}

// A sprite button in the world is a tap target too, unless the interface covers it.
TEST_F(ScreenCheckScene, ASpriteButtonInTheWorldMustBeBigEnough) {
  // An empty handler is enough: together with the collider it makes the object something a finger
  // can press.
  struct Press : engine::Component, engine::PointerHandler {};
  scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  auto make = [&](const std::string& name, engine::Vec2 at, float radius) {
    auto button = scene.CreateObject(name);
    button->transform().localPosition = {at.x, at.y, 0};
    button->AddComponent<engine::CircleCollider2D>().SetRadius(radius);
    button->AddComponent<Press>();
  };
  // The expected 60x60 for a radius of 0.3 means 100 pixels to a world unit. The big button is
  // then 90 across and passes the 80 limit, while the hidden one, at 40, would fail if the panel
  // did not cover it.
  make("SmallSpriteButton", {2, -4}, 0.3f);
  make("BigSpriteButton", {-2, -4}, 0.45f);
  make("HiddenSpriteButton", {0, 4}, 0.2f);  // under the panel below
  engine::CreateImage(canvas.object().ref(), "Panel")
      .rectTransform()
      ->Anchor({0, 0}, {720, 300}, {0, 100});
  scene.Frame(0.01);
  const auto problems = TapProblems(scene);
  ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("\"SmallSpriteButton\" is 60x60"), std::string::npos) << problems[0];
}

TEST_F(ScreenCheckScene, ATextMustFitItsBoxNearItsOwnSizeAndBeReadable) {
  MakeText("Fits", {0, 0, 400, 60}, 40);
  // One word of 32 letters in 200 pixels leaves about 6 pixels a letter, so best fit has to go
  // well below 32, the floor for size 40.
  MakeText("Unbreakablewordthatneedsmuchroom", {0, 100, 200, 60}, 40);
  // Has ample room and is not shrunk; it fails only because its own size, 18, is under
  // kMinTextSize.
  MakeText("Tiny", {0, 200, 400, 60}, 18);
  scene.Frame(0.01);
  const auto problems = TextProblems(scene);
  // Both parts must stand in the same line, so a complaint about another text cannot satisfy the
  // check.
  auto has = [&](const std::string& what, const std::string& problem) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(what) != std::string::npos && p.find(problem) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("Unbreakable", "is shrunk to")) << ::testing::PrintToString(problems);
  EXPECT_TRUE(has("Tiny", "is drawn at 18 px")) << ::testing::PrintToString(problems);
  EXPECT_FALSE(has("Fits", "")) << ::testing::PrintToString(problems);
}

// Texts need a few pixels of room from each other and from the buttons
// beside them; a button's own label and a text laid over a widget are fine.
TEST_F(ScreenCheckScene, ATextKeepsItsDistanceFromItsNeighbours) {
  // Title's box ends at 150 and the next one starts at 152, a gap of 2 where kTextGap asks for 6.
  // Apart and Near are 4 apart, from 350 to 354.
  MakeText("Title", {100, 100, 500, 50}, 40);
  MakeText("Pressed", {100, 152, 500, 50}, 40);  // right under the title
  MakeText("Apart", {100, 300, 500, 50}, 40);
  MakeButton("Near", {100, 354, 500, 100});  // the text above almost touches it
  engine::Button& labelled = MakeButton("Labelled", {100, 600, 500, 100});
  engine::UIText& label = engine::CreateText(labelled.object().ref(), "Label", "Go", 40);
  // The label is a child of the button and fills it, so it touches a widget without being a
  // problem.
  label.rectTransform()->Stretch();
  MakeButton("Wide", {0, 800, 720, 200});
  MakeText("Over", {200, 850, 300, 50}, 40);  // laid on the wide button
  MakeText("Under a popup", {100, 1100, 500, 50}, 40);
  MakeText("Also under it", {100, 1152, 500, 50}, 40);
  engine::Canvas& popup = engine::CreateCanvas(scene, "Popup", 10);
  // Covers y 1080 to 1280 and with it both texts above, which have the same 2 pixel gap as Title
  // and Pressed but must not be reported.
  engine::CreateImage(popup.object().ref(), "Dim")
      .rectTransform()
      ->Anchor({0, 0}, {720, 200}, {0, 1080});
  scene.Frame(0.01);
  const auto problems = SpacingProblems(scene);
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("\"Title\""), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("\"Pressed\""), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("\"Apart\""), std::string::npos) << problems[1];
  EXPECT_NE(problems[1].find("\"Near\""), std::string::npos) << problems[1];
}

}  // namespace
}  // namespace screen_check
