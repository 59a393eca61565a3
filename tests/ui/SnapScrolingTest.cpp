// The shop's snap scroller over a small market: three crossbows and three
// arrows, each row a scroll view of panels 200 wide with the item's list
// button inside each panel.
#include "ui/SnapScroling.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/SingletonObj.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIBuild.h"
#include "progress/PlayerStats.h"
#include "progress/ShopBTNElem.h"
#include "progress/ShopController.h"

namespace {

using engine::Ref;

constexpr float kWidth = 200;
// The drag test puts the finger down here, on the row anchored at the middle of the canvas.
constexpr engine::Vec2 kViewCentre{360, 640};

// Most tests call Build(), then Freeze(), place the content by hand and advance with Step(), so
// that a change in position can be put down to the scroller.
class SnapWorld : public ::testing::Test {
 protected:
  // The preferences are replaced here and not in Build(), so values a test stores before building
  // are still there when PlayerStats is created.
  SnapWorld() { engine::Platform::SetPrefs(engine::Preferences::OpenInMemory()); }

  // `order` puts catalogue item order[k] in panel k.
  // Every build is a fresh scene, so the shop found by the scroller is this one.
  SnapScroling& Build(TypeScroll type, std::vector<int> order = {0, 1, 2}) {
    scene_.reset();
    scene_ = std::make_unique<engine::Scene>(3);
    // The scope covers all the wiring below. The scroller is added before its fields are filled,
    // and tests read its layout and selection straight after Build() without running a frame.
    engine::Scene::BuildScope scope(scene());
    auto services = scene().CreateObject("Services");
    stats = &services->AddComponent<PlayerStats>();
    shop = &services->AddComponent<ShopController>();
    auto& catalogue = type == TypeScroll::Arrows ? shop->Arrows : shop->CrossBows;
    const PurchaseType kind =
        type == TypeScroll::Arrows ? PurchaseType::PaydArrow : PurchaseType::Crossbow;
    catalogue.resize(order.size());
    for (size_t i = 0; i < catalogue.size(); ++i) {
      catalogue[i].PlayerPrefId = "item" + std::to_string(i);
      catalogue[i].StatePurchase = 1;
      catalogue[i].kind = kind;
    }
    shop->CrossbowsSpeedInShop.assign(shop->CrossBows.size(), 0);
    auto canvas = engine::CreateCanvas(scene(), "Market").object().ref();
    scroll = &engine::CreateScrollView(canvas, "Row", true, false);
    engine::RectOf(scroll->object())->Anchor({0.5f, 0.5f}, {kWidth, 300});
    // The width is 620: three panels of 200 and two gaps of 10. The gaps are what put neighbouring
    // snap positions 210 apart.
    scroll->content->sizeDelta = {3 * kWidth + 20, 0};
    auto content = scroll->content->object().ref();
    auto& snap = content->AddComponent<SnapScroling>();
    snap.typeScroll = type;
    snap.panCount = static_cast<int>(order.size());
    snap.scrollRect = scroll->ref<engine::ScrollRect>();
    snap.snapSpeed = 5;
    auto& pref = engine::CreateRect(canvas, "PanelTemplate");
    pref.sizeDelta = {kWidth, 300};
    // The template is inactive, so it does not show up beside the real panels.
    pref.object().SetActive(false);
    snap.PanPref = pref.object().ref();
    for (size_t k = 0; k < order.size(); ++k) {
      auto& panel = engine::CreateImage(content, "Panel" + std::to_string(k));
      panel.rectTransform()->sizeDelta = {kWidth, 300};
      auto item = engine::CreateRect(panel.object().ref(), "Item").object().ref();
      auto& button = item->AddComponent<ShopBTNElem>();
      button.purchase = kind;
      // This links a catalogue item to its panel. With order {2, 0, 1}, the button in panel 0
      // belongs to item 2 and item 0 is found in panel 1.
      catalogue[static_cast<size_t>(order[k])].preference = button.ref<ShopBTNElem>();
      snap.instPan.push_back(panel.object().ref());
      snap.dots.push_back(engine::CreateRect(canvas, "Dot" + std::to_string(k)).object().ref());
    }
    snap.Left = engine::CreateRect(canvas, "Left").object().ref();
    snap.Right = engine::CreateRect(canvas, "Right").object().ref();
    // The scene's wiring of the row's drag.
    auto self = snap.ref<SnapScroling>();
    // Starting a drag also turns the nearest-panel search back on, which the arrow buttons switch
    // off.
    scroll->onBeginDrag.AddListener(self, [](SnapScroling& s) {
      s.Scrolling(true);
      s.Sensor(true);
    });
    scroll->onEndDrag.AddListener(self, [](SnapScroling& s) { s.Scrolling(false); });
    this->snap = &snap;
    return snap;
  }

  // The scroll view stands still: only the scroller moves the content.
  void Freeze() { scroll->SetEnabled(false); }
  float ContentX() const { return scroll->content->anchoredPosition().x; }
  void PlaceContent(float x) { scroll->content->SetAnchoredPosition({x, 0}); }
  // Frames of 0.01 s up to the next physics step of 0.02 s.
  void Step() {
    // The first frame leaves a backlog of 0.01 s and the second uses it up in a physics step,
    // which ends the loop. The small tolerance absorbs rounding, and the cap of three frames keeps
    // the loop finite.
    const long before = scene().time().frameCount;
    do {
      scene().Frame(0.01);
    } while (scene().fixedStepBacklog() > 1e-9 && scene().time().frameCount - before < 3);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene().Frame(0.01);
  }
  engine::Scene& scene() { return *scene_; }
  std::vector<bool> DotsLit() const {
    std::vector<bool> lit;
    for (const auto& dot : snap->dots) lit.push_back(dot->activeSelf());
    return lit;
  }

  std::unique_ptr<engine::Scene> scene_;
  PlayerStats* stats = nullptr;
  ShopController* shop = nullptr;
  engine::ScrollRect* scroll = nullptr;
  SnapScroling* snap = nullptr;
};

TEST_F(SnapWorld, PanelsAreLaidOutSideBySideWithTheirSnapPositions) {
  Build(TypeScroll::Crossbows);
  std::vector<float> xs;
  for (const auto& panel : snap->instPan) xs.push_back(panel->transform().localPosition.x);
  // Panels sit at multiples of 210, the width plus the gap. The snap positions are the same
  // numbers negated, because the content moves left to bring a later panel into view.
  EXPECT_EQ(xs, (std::vector<float>{0, 210, 420}));
  EXPECT_EQ(snap->pansPos, (std::vector<engine::Vec2>{{0, 0}, {-210, 0}, {-420, 0}}));
}

TEST_F(SnapWorld, OpeningARowSelectsTheCrossbowInUseOrArrowZero) {
  struct Case {
    TypeScroll type;
    std::vector<int> order;  // catalogue item in each panel
    int crossbowInUse;
    int arrowInUse;
    int panel;
    int shopSelection;
  };
  // In the second row crossbow 0 is in use and sits in panel 1, so the panel and the shop
  // selection differ. The arrow rows ignore the arrow in use: with order {1, 2, 0}, arrow 0 is in
  // panel 2 and that panel is chosen.
  const Case cases[] = {
      {TypeScroll::Crossbows, {0, 1, 2}, 2, 0, 2, 2},
      {TypeScroll::Crossbows, {2, 0, 1}, 0, 2, 1, 0},
      {TypeScroll::Arrows, {1, 2, 0}, 1, 1, 2, 0},
      {TypeScroll::Arrows, {0, 1, 2}, 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // These must be stored before Build(), which creates the stats and the scroller that depend on
    // them.
    engine::Platform::prefs().SetInt("CurrentCrossbow", c.crossbowInUse);
    engine::Platform::prefs().SetInt("CurrentArrow", c.arrowInUse);
    Build(c.type, c.order);
    EXPECT_EQ(snap->selectedPanId, c.panel);
    EXPECT_EQ(ContentX(), snap->pansPos[static_cast<size_t>(c.panel)].x);
    EXPECT_EQ(c.type == TypeScroll::Arrows ? shop->selectedArrow : shop->selectedCrossbow,
              c.shopSelection);
  }
}

TEST_F(SnapWorld, ReopeningMovesBackToTheItemInUse) {
  Build(TypeScroll::Crossbows);
  Freeze();
  PlaceContent(-420);
  Step();
  ASSERT_EQ(snap->selectedPanId, 2);
  stats->SetCurCross(1);
  // The scroller lives on the content object, so switching that off and on reopens the row. The
  // position is right at once, without a step or a glide.
  snap->object().SetActive(false);
  snap->object().SetActive(true);
  EXPECT_EQ(snap->selectedPanId, 1);
  EXPECT_EQ(ContentX(), -210);
}

TEST_F(SnapWorld, TheNearestPanelIsSelectedAndTheLowerIndexWinsATie) {
  Build(TypeScroll::Crossbows);
  Freeze();
  struct Case {
    float x;
    int panel;
  };
  // The midpoints between snap positions are -105 and -315, and both go to the lower panel. At
  // -106 panel 1 is nearer, 104 away against 106. The values 80 and -900 lie beyond the ends and
  // give the end panels.
  for (const Case c : {Case{-100, 0}, Case{-105, 0}, Case{-106, 1}, Case{-315, 1}, Case{-316, 2},
                       Case{80, 0}, Case{-900, 2}}) {
    PlaceContent(c.x);
    Step();
    EXPECT_EQ(snap->selectedPanId, c.panel) << c.x;
  }
}

TEST_F(SnapWorld, DotsAndArrowButtonsFollowTheSelection) {
  Build(TypeScroll::Crossbows);
  Freeze();
  struct Case {
    float x;
    std::vector<bool> dots;
    bool left, right;
  };
  // The button pointing past an end is hidden: Left on the first panel, Right on the last, neither
  // in the middle.
  const Case cases[] = {{0, {true, false, false}, false, true},
                        {-210, {false, true, false}, true, true},
                        {-420, {false, false, true}, true, false}};
  for (const Case& c : cases) {
    PlaceContent(c.x);
    Step();  // the marks show the selection the step before made
    Step();
    EXPECT_EQ(DotsLit(), c.dots) << c.x;
    EXPECT_EQ(snap->Left->activeSelf(), c.left) << c.x;
    EXPECT_EQ(snap->Right->activeSelf(), c.right) << c.x;
  }
}

TEST_F(SnapWorld, TheGlideClosesTheSameShareOfTheDistanceEachStep) {
  Build(TypeScroll::Crossbows);
  Freeze();
  PlaceContent(-100);
  // With snapSpeed 5 and a step of 0.02 s, t is 0.1 and the smoothstep share is 0.03 - 0.002 =
  // 0.028. Panel 0 is nearest, so the first step goes from -100 to -97.2 and the next to about
  // -94.48.
  const float t = 5 * 0.02f, share = 3 * t * t - 2 * t * t * t;
  float expected = -100;
  for (int step = 0; step < 5; ++step) {
    Step();
    expected += (0 - expected) * share;
    EXPECT_FLOAT_EQ(ContentX(), expected) << step;
  }
  EXPECT_EQ(scroll->content->anchoredPosition().y, 0);
}

TEST_F(SnapWorld, AFastSnapSpeedLandsOnThePanelInOneStep) {
  Build(TypeScroll::Crossbows);
  Freeze();
  snap->snapSpeed = 500;  // t clamps to 1
  // From -300, panel 1 is 90 away and panel 2 is 120 away, so the single jump must end at -210.
  PlaceContent(-300);
  Step();
  EXPECT_EQ(ContentX(), -210);
}

TEST_F(SnapWorld, AFlingKeepsItsInertiaAndSkipsTheGlideAbove400) {
  Build(TypeScroll::Crossbows);
  Freeze();
  struct Case {
    float velocity;
    bool inertiaLeft;
    bool glides;
  };
  // The two limits meet at 400, whatever the direction. Below it inertia is switched off, above it
  // the glide is skipped, and at exactly 400 inertia stays while the content still glides. The
  // start at -100 is between the ends, so the rule for the ends plays no part.
  for (const Case c : {Case{399, false, true}, Case{-400, true, true}, Case{401, true, false},
                       Case{-2000, true, false}}) {
    PlaceContent(-100);
    scroll->inertia = true;
    scroll->velocity = {c.velocity, 0};
    Step();
    EXPECT_EQ(scroll->inertia, c.inertiaLeft) << c.velocity;
    EXPECT_EQ(ContentX() != -100, c.glides) << c.velocity;
  }
}

TEST_F(SnapWorld, AFlingPastAnEndLosesItsInertia) {
  Build(TypeScroll::Crossbows);
  Freeze();
  // The first and last snap positions count as ends themselves. A speed of 1000 would keep inertia
  // elsewhere, so its loss here comes from the position. At -200, between the ends, the same speed
  // keeps it.
  for (const float x : {0.0f, 30.0f, -420.0f, -500.0f}) {
    PlaceContent(x);
    scroll->inertia = true;
    scroll->velocity = {1000, 0};
    Step();
    EXPECT_FALSE(scroll->inertia) << x;
  }
  PlaceContent(-200);
  scroll->inertia = true;
  Step();
  EXPECT_TRUE(scroll->inertia);
}

TEST_F(SnapWorld, WhileDraggingNothingGlidesAndInertiaStays) {
  Build(TypeScroll::Crossbows);
  Freeze();
  PlaceContent(-300);
  // Inertia starts off so that the change made by Scrolling(true) can be seen.
  scroll->inertia = false;
  snap->Scrolling(true);
  EXPECT_TRUE(scroll->inertia) << "a drag switches inertia on";
  Step();
  EXPECT_TRUE(scroll->inertia);
  EXPECT_EQ(ContentX(), -300);
  EXPECT_EQ(snap->selectedPanId, 1) << "the search still runs";

  snap->Scrolling(false);
  Step();
  EXPECT_FALSE(scroll->inertia);
  EXPECT_NE(ContentX(), -300);
}

TEST_F(SnapWorld, ArrowButtonsStepOnePanelAndSwitchTheSearchOff) {
  Build(TypeScroll::Crossbows);
  Freeze();
  snap->snapSpeed = 500;
  snap->SelectPlus();
  // With the search still on, the next step would find the content at 0 and select panel 0 again,
  // undoing the button.
  EXPECT_FALSE(snap->sensor);
  Step();
  EXPECT_EQ(ContentX(), -210) << "the glide goes to the neighbour and stays";
  Step();
  EXPECT_EQ(snap->selectedPanId, 1);

  snap->SelectPlus();
  snap->SelectPlus();
  EXPECT_EQ(snap->selectedPanId, 2) << "the last panel stays selected";
  // The selection is already at the last panel here, so this shows that the search goes off even
  // when there is no panel to move to.
  snap->Sensor(true);
  snap->SelectPlus();
  EXPECT_FALSE(snap->sensor);

  snap->SelectMinus();
  snap->SelectMinus();
  snap->SelectMinus();
  EXPECT_EQ(snap->selectedPanId, 0);
}

TEST_F(SnapWorld, GrantedPanelsShowTheirObjectAndTheOthersTheCoinsOne) {
  Build(TypeScroll::Arrows, {0, 1, 2, 3, 4, 5});
  Freeze();
  // Both bounds are included: panels 2 and 4 are granted, while 1 and 5 just outside are not.
  snap->firstGrantPanel = 2;
  snap->lastGrantPanel = 4;
  auto canvas = scroll->object().transform().parent();
  snap->ForGrant = engine::CreateRect(canvas, "ForGrant").object().ref();
  snap->ForCoins = engine::CreateRect(canvas, "ForCoins").object().ref();
  // The loop sets selectedPanId by hand, and a running search would overwrite it from the
  // content's position.
  snap->sensor = false;
  for (const auto& [panel, granted] :
       {std::pair{1, false}, std::pair{2, true}, std::pair{4, true}, std::pair{5, false}}) {
    snap->selectedPanId = panel;
    Step();
    EXPECT_EQ(snap->ForGrant->activeSelf(), granted) << panel;
    EXPECT_EQ(snap->ForCoins->activeSelf(), !granted) << panel;
  }
}

TEST_F(SnapWorld, ASlowDragSettlesOnTheNearestPanelAfterRelease) {
  // The scroll view is not frozen here, because the drag has to pass through it and its listeners.
  Build(TypeScroll::Crossbows);
  auto& input = scene().input();
  input.pointerPosition = kViewCentre;
  input.pointerPressed = input.pointerHeld = true;
  Frames(1);
  for (int i = 1; i <= 15; ++i) {
    input.pointerPosition = {kViewCentre.x - 10.0f * i, kViewCentre.y};
    Frames(1);
  }
  ASSERT_TRUE(snap->isScrolling);
  Frames(40);  // the finger rests: the measured speed dies down
  input.pointerHeld = false;
  input.pointerReleased = true;
  Frames(1);
  EXPECT_FALSE(snap->isScrolling);
  // This is 4 s, or 200 physics steps. Closing 2.8 percent of the distance in a step leaves about
  // 0.2 of a 60-unit gap, within the tolerance of 0.5.
  Frames(400);
  EXPECT_EQ(snap->selectedPanId, 1);
  EXPECT_NEAR(ContentX(), -210, 0.5f);
}

}  // namespace
