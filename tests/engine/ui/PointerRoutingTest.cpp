/*
 * Sends pointer presses into a scene with UI widgets and checks who receives them: a button, a
 * custom handler, a scroll view or the game. Click counters tell what the buttons got, and
 * probe.taps tells what reached the game, so a press the UI takes must leave it unchanged. Both
 * counters run on through a test, so each expected number includes the taps before it.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/InteractableGroup.h"

namespace engine::test {
namespace {

constexpr Rect kPlayRect{200, 600, 320, 120};
// The centre of kPlayRect: 200 + 320 / 2 and 600 + 120 / 2.
constexpr Vec2 kOnPlay{360, 660};
// Below kPlayRect, which ends at y = 720.
constexpr Vec2 kOffUi{360, 1000};

class PointerRoutingTest : public UIFixture {};

TEST_F(PointerRoutingTest, APressOnAButtonClicksOnReleaseAndIsNoGameplayTap) {
  Button& play = MakeButton("PlayButton", kPlayRect);
  auto clicks = CountClicks(play);

  Down(kOnPlay);
  EXPECT_EQ(*clicks, 0) << "a click needs the release";
  EXPECT_TRUE(play.isPressed());
  Up(kOnPlay);
  EXPECT_EQ(*clicks, 1);
  EXPECT_EQ(probe.taps, 0);

  Tap(kOffUi);
  EXPECT_EQ(probe.taps, 1) << "a press over no widget is the game's";
  EXPECT_EQ(*clicks, 1);
}

TEST_F(PointerRoutingTest, ANonInteractableButtonDoesNotFireButStillKeepsTheTapFromTheGame) {
  Button& play = MakeButton("PlayButton", kPlayRect);
  auto clicks = CountClicks(play);
  play.SetInteractable(false);
  // No frame is run in between: the disabled colour must be set by the time SetInteractable
  // returns.
  EXPECT_EQ(RectOf(play.object())->object().GetComponent<UIImage>()->transitionColor,
            play.colors.disabled);

  Tap(kOnPlay);
  EXPECT_EQ(*clicks, 0);
  // A click from code is refused too. The count of exactly 1 at the end shows that this call ran
  // no handler either.
  EXPECT_FALSE(play.Click());
  EXPECT_EQ(probe.taps, 0);

  play.SetInteractable(true);
  Tap(kOnPlay);
  EXPECT_EQ(*clicks, 1);
}

// A panel easing in: its buttons keep their looks and take no press, and the
// press goes no further than the panel.
TEST_F(PointerRoutingTest, AGroupThatHoldsPressesBackKeepsItsButtonsLooksAndTheTap) {
  Ref<Object> panel = CreateImage(root(), "Panel").object().ref();
  // The panel fills the screen from the origin, so the button's rectangle inside it is also its
  // place on the screen and kOnPlay still hits it.
  Place(*panel, {0, 0, 720, 1280});
  auto& group = panel->AddComponent<InteractableGroup>();
  Button& play = MakeButton("PlayButton", kPlayRect, panel);
  auto clicks = CountClicks(play);
  group.interactable = false;
  Frame();
  EXPECT_EQ(RectOf(play.object())->object().GetComponent<UIImage>()->transitionColor,
            play.colors.normal);

  Tap(kOnPlay);
  EXPECT_EQ(*clicks, 0);
  EXPECT_FALSE(play.Click());
  EXPECT_FALSE(play.IsInteractable());
  EXPECT_EQ(probe.taps, 0);

  group.interactable = true;
  Tap(kOnPlay);
  EXPECT_EQ(*clicks, 1);
  // The flag stays false here, so it is disabling the component that lets the next tap through.
  group.interactable = false;
  group.SetEnabled(false);
  Tap(kOnPlay);
  EXPECT_EQ(*clicks, 2) << "a disabled group holds nothing back";
}

TEST_F(PointerRoutingTest, APopupPanelTakesPressesUnlessItIsNotARaycastTarget) {
  UIImage& dim = CreateImage(root(), "PopupDim", Color{0, 0, 0, 0.5f});
  dim.rectTransform()->Stretch();
  Tap(kOffUi);
  EXPECT_EQ(probe.taps, 0);

  dim.raycastTarget = false;
  Tap(kOffUi);
  EXPECT_EQ(probe.taps, 1);

  // Made a target again first, so that only being inactive can explain why the next tap passes.
  dim.raycastTarget = true;
  dim.object().SetActive(false);
  Tap(kOffUi);
  EXPECT_EQ(probe.taps, 2) << "a closed popup takes nothing";
}

TEST_F(PointerRoutingTest, AClickNeedsTheReleaseOverTheButtonThatWasPressed) {
  Button& a = MakeButton("A", {100, 100, 200, 100});
  Button& b = MakeButton("B", {400, 100, 200, 100});
  auto clicksA = CountClicks(a), clicksB = CountClicks(b);

  // Pressed on A and released on B: neither may click, and A must not stay pressed.
  Down({200, 150});
  Move({500, 150});
  Up({500, 150});
  EXPECT_EQ(*clicksA + *clicksB, 0);
  EXPECT_FALSE(a.isPressed());

  // Leaving the button does not cancel the press for good; only where the release happens counts.
  Down({200, 150});
  Move({200, 400});  // off the button and back: still a click
  Move({210, 150});
  Up({210, 150});
  EXPECT_EQ(*clicksA, 1);

  Down({200, 150});
  Up({200, 400});  // released outside: the press ends, no click
  EXPECT_EQ(*clicksA, 1);
  EXPECT_FALSE(a.isPressed());
}

TEST_F(PointerRoutingTest, TheTopMostGraphicGetsThePress) {
  Button& under = MakeButton("Under", kPlayRect);
  auto clicksUnder = CountClicks(under);

  // A later sibling draws over an earlier one.
  Button& over = MakeButton("Over", kPlayRect);
  auto clicksOver = CountClicks(over);
  Tap(kOnPlay);
  EXPECT_EQ(*clicksOver, 1);
  EXPECT_EQ(*clicksUnder, 0);

  // A canvas with a higher order wins even when it was made earlier... or later.
  Canvas& popups = CreateCanvas(scene, "Popups", 5);
  Button& popupButton = MakeButton("PopupButton", kPlayRect, popups.object().ref());
  auto clicksPopup = CountClicks(popupButton);
  // The popup button has the same rectangle in a canvas of order 5. At 10 the fixture's canvas is
  // above it, and at 0 below it, so the same tap changes its receiver.
  canvas.sortingOrder = 10;
  Tap(kOnPlay);
  EXPECT_EQ(*clicksOver, 2);
  canvas.sortingOrder = 0;
  Tap(kOnPlay);
  EXPECT_EQ(*clicksPopup, 1);

  // An inactive canvas no longer takes part, whatever its order, and the button beneath is
  // reachable again.
  popups.object().SetActive(false);
  Tap(kOnPlay);
  EXPECT_EQ(*clicksOver, 3);
}

TEST_F(PointerRoutingTest, AButtonOutsideItsMaskCannotBeHit) {
  UIImage& viewport = CreateImage(root(), "Viewport", Color{1, 1, 1, 0});
  Place(viewport.object(), {0, 500, 720, 200});
  viewport.raycastTarget = false;
  viewport.object().AddComponent<Mask>();
  // The viewport spans y 500 to 700. This button fills 500..700 on the screen, while the next one
  // lies at 750..950, wholly outside the mask.
  Button& inside = MakeButton("Inside", {100, 0, 200, 200}, viewport.object().ref());
  Button& clippedOff = MakeButton("Outside", {100, 250, 200, 200}, viewport.object().ref());
  auto clicksInside = CountClicks(inside), clicksOutside = CountClicks(clippedOff);

  Tap({200, 600});
  Tap({200, 800});  // on the second button, but below the viewport
  EXPECT_EQ(*clicksInside, 1);
  EXPECT_EQ(*clicksOutside, 0);
  // The tap on the clipped button fell through to the game; the one on the visible button did not.
  EXPECT_EQ(probe.taps, 1);
}

TEST_F(PointerRoutingTest, ADragFromAButtonInAScrollViewScrollsInsteadOfClicking) {
  ScrollRect& shop = CreateScrollView(root(), "ShopScroll", true, false);
  Place(shop.object(), {0, 400, 720, 300});
  // Content wider than the 720 of the view leaves room to scroll sideways.
  shop.content->sizeDelta.x = 2000;
  Button& item = MakeButton("ItemButton", {100, 50, 200, 200}, shop.content->object().ref());
  auto clicks = CountClicks(item);

  Down({200, 550});
  // 5 px from the press: the button still holds it and the scroll view has not taken over.
  Move({195, 550});  // within the threshold: still a possible click
  EXPECT_FALSE(shop.dragging());
  Move({100, 550});
  EXPECT_TRUE(shop.dragging());
  // Once the drag begins the button loses its press, so the release at the end cannot click.
  EXPECT_FALSE(item.isPressed());
  // The full 100 px from the press count, including the first 5 that were within the threshold.
  EXPECT_NEAR(shop.content->anchoredPosition().x, -100, 1e-3) << "the content follows the finger";
  Up({100, 550});
  EXPECT_EQ(*clicks, 0);
  EXPECT_EQ(probe.taps, 0);

  // The content may have moved on after the release, so the item's centre is worked out from where
  // the content is now: 200 unscrolled, 100 when scrolled by -100.
  const float itemCentre = 200 + shop.content->anchoredPosition().x;
  Down({itemCentre, 550});  // the press stops the flight
  // 6 px is still within the threshold, so the press stays with the button.
  Move({itemCentre + 6, 550});
  Up({itemCentre + 6, 550});
  EXPECT_EQ(*clicks, 1) << "a small wobble is still a click";
}

// Records what a custom handler (a hold-to-open button) receives.
struct HandlerLog : Component, PointerHandler {
  std::vector<std::string> calls;
  void OnPointerEnter(const PointerEvent&) override { calls.push_back("enter"); }
  void OnPointerExit(const PointerEvent&) override { calls.push_back("exit"); }
  void OnPointerDown(const PointerEvent& e) override {
    calls.push_back("down");
    // Kept apart from the call names so that a test can check the handler was given the pointer's
    // own position.
    downAt = e.position;
  }
  void OnPointerUp(const PointerEvent&) override { calls.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { calls.push_back("click"); }
  Vec2 downAt;
};

TEST_F(PointerRoutingTest, APointerHandlerOnAnImageReceivesTheWholePress) {
  UIImage& gate = CreateImage(root(), "GateButton");
  Place(gate.object(), kPlayRect);
  HandlerLog& log = gate.object().AddComponent<HandlerLog>();

  // Hovering first puts "enter" ahead of "down"; the last move, after the release, brings "exit".
  // The click comes after "up", not before it.
  Move(kOnPlay);
  Down(kOnPlay);
  Up(kOnPlay);
  Move(kOffUi);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
  EXPECT_EQ(log.downAt, kOnPlay);
  EXPECT_EQ(probe.taps, 0);
}

TEST_F(PointerRoutingTest, AButtonThatGoesAwayDuringThePressIsNotClicked) {
  Button& play = MakeButton("PlayButton", kPlayRect);
  auto clicks = CountClicks(play);
  Down(kOnPlay);
  // Hidden between press and release: the release finds no active button to click.
  play.object().SetActive(false);
  Up(kOnPlay);
  EXPECT_EQ(*clicks, 0);

  // Shown again so that the second press lands on it; this time the object is destroyed while
  // held.
  play.object().SetActive(true);
  Down(kOnPlay);
  scene.Destroy(play.object().ref());
  // Runs a frame between the destruction and the release, so that the release comes when the
  // button is already gone.
  Frame();
  Up(kOnPlay);
  EXPECT_EQ(*clicks, 0);
  // Neither press turns into a tap for the game, though nothing is left under the pointer at the
  // release.
  EXPECT_EQ(probe.taps, 0);
}

TEST_F(PointerRoutingTest, APressAndReleaseInOneFrameIsAClick) {
  Button& play = MakeButton("PlayButton", kPlayRect);
  auto clicks = CountClicks(play);
  Input& input = scene.input();
  input.pointerPosition = kOnPlay;
  // Written straight into the input, since a quick tap can begin and end between two frames. The
  // pointer is then never seen as held, and routing that waited for that would lose the click.
  input.pointerPressed = input.pointerReleased = true;
  input.pointerHeld = false;
  Frame();
  EXPECT_EQ(*clicks, 1);
  EXPECT_EQ(probe.taps, 0);
}

}  // namespace
}  // namespace engine::test
