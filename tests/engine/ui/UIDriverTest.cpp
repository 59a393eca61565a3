/*
 * Checks the driver that finds widgets by name and operates them as a user would. Its actions send
 * pointer input through the scene and advance time with a callback that the caller supplies. They
 * return an empty string on success and otherwise a sentence saying what was in the way. The tests
 * compare these sentences word for word and check the widgets for the effect.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/UIDriver.h"

namespace engine::test {
namespace {

class UIDriverTest : public UIFixture {
 protected:
  // The driver has no frame loop of its own. A press, a hold or a drag needs frames to pass, and
  // it gets them by calling this.
  FrameRunner run = [this] { Frame(); };
};

// The listings differ in what they leave out: a button that is not interactable is missing from
// the buttons, but its label still counts as a visible text. An inactive button loses both, and a
// disabled text is skipped too.
TEST_F(UIDriverTest, ListsActiveInteractableButtonsAndActiveTexts) {
  Button& play = MakeButton("PlayButton", {100, 100, 200, 100});
  Button& shop = MakeButton("ShopButton", {100, 300, 200, 100});
  Button& gift = MakeButton("GiftButton", {100, 500, 200, 100});
  CreateText(root(), "CoinsText", "120");
  shop.SetInteractable(false);
  gift.object().SetActive(false);
  CreateText(root(), "HiddenText", "secret").SetEnabled(false);

  EXPECT_EQ(ButtonNames(scene), (std::vector<std::string>{"PlayButton"}));
  std::vector<std::string> texts;
  for (const auto& t : TextContents(scene)) texts.push_back(t.name + "=" + t.text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Label=PlayButton", "Label=ShopButton", "CoinsText=120"}));
  // Finding by name gives a reference to the same button that MakeButton returned.
  EXPECT_EQ(FindButton(scene, "PlayButton"), Ref<Button>(play.ref<Button>()));
}

// Presses one button that works, then goes through the reasons for a refusal. FindButton has to
// give the same explanation as PressButton in these cases.
TEST_F(UIDriverTest, PressClicksThroughThePointerAndExplainsWhatStopsIt) {
  Button& play = MakeButton("PlayButton", {100, 100, 200, 100});
  Button& shop = MakeButton("ShopButton", {100, 300, 200, 100});
  Button& gift = MakeButton("GiftButton", {100, 500, 200, 100});
  auto clicks = CountClicks(play);
  shop.SetInteractable(false);
  gift.object().SetActive(false);
  CreateImage(root(), "Settings");  // an image, not a button

  EXPECT_EQ(PressButton(scene, "PlayButton", run), "");
  EXPECT_EQ(*clicks, 1);
  EXPECT_EQ(probe.taps, 0);

  struct Case {
    const char* name;
    const char* error;
  } cases[] = {
      {"NoSuchButton", "no object named \"NoSuchButton\""},
      {"ShopButton", "\"ShopButton\" is not interactable"},
      {"GiftButton", "\"GiftButton\" is inactive"},
      {"Settings", "\"Settings\" is not a button"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PressButton(scene, c.name, run), c.error);
    std::string why;
    EXPECT_FALSE(FindButton(scene, c.name, &why));
    EXPECT_EQ(why, c.error);
  }

  // Made last and stretched, so it lies over the button. The button itself is still fine, which is
  // why the message names the widget in the way, and the click count stays at 1.
  UIImage& dim = CreateImage(root(), "PauseDim", Color{0, 0, 0, 0.5f});
  dim.rectTransform()->Stretch();
  EXPECT_EQ(PressButton(scene, "PlayButton", run), "\"PlayButton\" is covered by \"PauseDim\"");
  EXPECT_EQ(*clicks, 1);
}

// Measures how long a hold-to-open button is held.
struct HoldTimer : Component, PointerHandler {
  // Both start at -1, so if neither event arrives the difference is 0 and the check of the
  // duration fails.
  double downAt = -1, upAt = -1;
  // Takes unscaled time, so the measured hold does not depend on the game's time scale.
  void OnPointerDown(const PointerEvent&) override { downAt = scene().time().unscaledTime; }
  void OnPointerUp(const PointerEvent&) override { upAt = scene().time().unscaledTime; }
};

// The driver has to run frames until the time is up and then release the pointer, or it would stay
// down for whatever comes next.
TEST_F(UIDriverTest, HoldKeepsThePointerDownForTheGivenTime) {
  UIImage& gate = CreateImage(root(), "ParentalGateButton");
  Place(gate.object(), {100, 100, 200, 200});
  HoldTimer& timer = gate.object().AddComponent<HoldTimer>();
  EXPECT_EQ(HoldWidget(scene, "ParentalGateButton", 1.5f, run), "");
  // The length of a hold comes in whole frames, so the tolerance leaves room for a little more
  // than one frame of 0.01 s.
  EXPECT_NEAR(timer.upAt - timer.downAt, 1.5, 0.015);
  EXPECT_FALSE(scene.input().pointerHeld);
  EXPECT_EQ(HoldWidget(scene, "Missing", 1, run), "no object named \"Missing\"");
}

// A distance of -450 moves the content by just that, with inertia off so that it does not fly on
// after the release.
TEST_F(UIDriverTest, DragMovesANamedScrollViewByTheDistance) {
  ScrollRect& row = CreateScrollView(root(), "ArrowScroll", true, false);
  Place(row.object(), {0, 400, 720, 300});
  row.content->sizeDelta.x = 3000;
  row.inertia = false;
  MakeButton("ArrowItem", {50, 50, 200, 200}, row.content->object().ref());

  EXPECT_EQ(DragScrollView(scene, "ArrowScroll", -450, run), "");
  EXPECT_NEAR(row.content->anchoredPosition().x, -450, 1e-3);
  // The item lies inside the scroll view, but the driver does not look for one among its parents:
  // the name has to be the scroll view's own.
  EXPECT_EQ(DragScrollView(scene, "ArrowItem", -100, run), "\"ArrowItem\" is not a scroll view");
}

// Options are numbered from 0, so 2 is the last of three and 3 is already out of range.
TEST_F(UIDriverTest, SelectChoosesADropdownOptionThroughItsList) {
  Dropdown& language =
      CreateDropdown(root(), "LanguageDropdown", {"English", "Deutsch", "Русский"});
  Place(language.object(), {200, 300, 320, 80});
  std::vector<int> heard;
  language.onValueChanged.AddListener([&](int v) { heard.push_back(v); });

  EXPECT_EQ(SelectOption(scene, "LanguageDropdown", 2, run), "");
  EXPECT_EQ(language.value(), 2);
  EXPECT_FALSE(language.expanded());
  // Exactly one notification with the chosen index; opening and closing the list must not raise
  // any.
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_EQ(SelectOption(scene, "LanguageDropdown", 3, run),
            "\"LanguageDropdown\" has no option 3 (it has 3)");
  // The option asked for next exists, so the refusal comes from the dropdown's state, and the
  // value from the first selection remains.
  language.SetInteractable(false);
  EXPECT_EQ(SelectOption(scene, "LanguageDropdown", 0, run),
            "\"LanguageDropdown\" is not interactable");
  EXPECT_EQ(language.value(), 2);
}

}  // namespace
}  // namespace engine::test
