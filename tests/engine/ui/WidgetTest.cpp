/*
 * Works sliders, toggles and dropdowns both by finger and by direct calls. Listeners append what
 * they hear to a list that is compared whole, so an extra notice fails a test as surely as a
 * missing one. Gestures go through the scene's input and run a frame per step, and probe.taps then
 * tells whether the game saw a touch that a widget should have kept. The dropdown tests share one
 * dropdown, already listened to when the test body starts.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/UIClicks.h"

namespace engine::test {
namespace {

class WidgetTest : public UIFixture {};

TEST_F(WidgetTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  Slider& volume = CreateSlider(root(), "Volume", {}, {}, {});
  std::vector<float> heard;
  volume.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  volume.minValue = 0;
  volume.maxValue = 10;

  // Five calls give three notices: the repeated 4.4 changes nothing, 25 is clamped to 10, and the
  // silent 3 is not heard.
  volume.SetValue(4.4f);
  volume.SetValue(4.4f);
  volume.SetValue(25);
  volume.SetValueWithoutNotify(3);
  volume.wholeNumbers = true;
  // Rounds to 7, and 7 on the range 0 to 10 is the 0.7 that the fill and the handle must both
  // show.
  volume.SetValue(6.6f);
  EXPECT_EQ(heard, (std::vector<float>{4.4f, 10, 7}));
  EXPECT_FLOAT_EQ(volume.normalizedValue(), 0.7f);
  EXPECT_FLOAT_EQ(volume.fillRect->anchorMax.x, 0.7f);
  EXPECT_FLOAT_EQ(volume.handleRect->anchorMin.x, 0.7f);
}

TEST_F(WidgetTest, SliderFollowsThePointerAlongItsTrack) {
  Slider& slider = CreateSlider(root(), "Slider", {}, {}, {});
  // The track runs from x 100 to 500, so x 200 gives 100 / 400 = 0.25.
  Place(slider.object(), {100, 600, 400, 40});
  slider.handleRect->sizeDelta.x = 40;

  Down({200, 620});  // a quarter along the track
  EXPECT_NEAR(slider.value(), 0.25f, 1e-4);
  Move({400, 620});
  EXPECT_NEAR(slider.value(), 0.75f, 1e-4);
  // Far past the right end at 500: the drag goes on outside the slider and the value stops at its
  // maximum.
  Move({900, 620});
  EXPECT_FLOAT_EQ(slider.value(), 1);
  Up({900, 620});
  EXPECT_EQ(probe.taps, 0);

  // A press on the handle keeps its offset instead of jumping.
  slider.SetValueWithoutNotify(0.5f);
  // At 0.5 the handle is centred on x 300 and reaches from 280 to 320, so this press is 10 right
  // of its centre. Moving to 350 puts the centre at 340, and (340 - 100) / 400 = 0.6.
  Down({310, 620});
  EXPECT_NEAR(slider.value(), 0.5f, 1e-4);
  Move({350, 620});
  EXPECT_NEAR(slider.value(), 0.6f, 1e-4);
  Up({350, 620});
}

TEST_F(WidgetTest, SoundSwitchIsAWholeNumberSliderFromZeroToOne) {
  Slider& sound = CreateSlider(root(), "SoundSlider", {}, {}, {});
  Place(sound.object(), {100, 600, 200, 60});
  sound.wholeNumbers = true;
  std::vector<float> heard;
  sound.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // On a track from 100 to 300, x 280 is 0.9 and rounds to 1; x 120 is 0.1 and rounds to 0.
  Tap({280, 630});
  Tap({120, 630});
  EXPECT_EQ(heard, (std::vector<float>{1, 0}));
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsGraphicOnlyWhileOn) {
  Toggle& vibrate = CreateToggle(root(), "VibrateToggle", {}, {});
  Place(vibrate.object(), {100, 100, 80, 80});
  std::vector<bool> heard;
  vibrate.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(vibrate.graphic->enabled());

  Tap({140, 140});
  EXPECT_TRUE(vibrate.isOn());
  EXPECT_TRUE(vibrate.graphic->enabled());
  Tap({140, 140});
  vibrate.SetIsOn(false);  // no change, no notice
  // A silent change is left out of the list below but must still show the graphic.
  vibrate.SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(vibrate.graphic->enabled());
}

class DropdownTest : public UIFixture {
 protected:
  // Declared before heard, so it is built first. The listener only stores this at that point; a
  // notice sent while MakeLanguage runs would write to a vector that does not exist yet.
  Dropdown& language = MakeLanguage();
  std::vector<int> heard;

  Dropdown& MakeLanguage() {
    Dropdown& d = CreateDropdown(root(), "LanguageDropdown", {"English", "Deutsch", "Español"});
    Place(d.object(), {200, 300, 320, 80});
    d.onValueChanged.AddListener([this](int v) { heard.push_back(v); });
    return d;
  }
  // Works only while the list is open: the options are looked up by name and the result is
  // dereferenced unchecked.
  Rect OptionRect(int i) {
    return RectOf(*scene.Find(Dropdown::OptionName("LanguageDropdown", i)))->WorldRect();
  }
};

TEST_F(DropdownTest, ClickOpensTheListChoosingSetsTheValueAndClosesIt) {
  EXPECT_EQ(language.captionText->text, "English");
  Tap({360, 340});
  ASSERT_TRUE(language.expanded());
  // The dropdown covers y 300 to 380 and y grows downwards, so a list under it starts at 380 or
  // more.
  const Rect second = OptionRect(1);
  EXPECT_GE(second.y, 380) << "the list opens under the dropdown";

  Tap(second.Center());
  EXPECT_FALSE(language.expanded());
  EXPECT_EQ(language.value(), 1);
  EXPECT_EQ(language.captionText->text, "Deutsch");
  EXPECT_EQ(heard, (std::vector<int>{1}));
  Frame();
  EXPECT_FALSE(scene.Find("LanguageDropdownList", true)) << "the closed list is destroyed";
  EXPECT_EQ(probe.taps, 0);
}

TEST_F(DropdownTest, TheListCoversEverythingAndAPressOutsideClosesItWithoutATap) {
  Canvas& popups = CreateCanvas(scene, "Popups", 100);
  Button& over = MakeButton("Over", {0, 0, 720, 1280}, popups.object().ref());
  // Inactive during the first tap, because its rectangle covers the dropdown and would lie in the
  // way of opening the list.
  over.object().SetActive(false);
  Tap({360, 340});
  over.object().SetActive(true);  // a popup that opens while the list is open
  auto clicks = CountClicks(over);
  ASSERT_TRUE(language.expanded());

  // This point lies inside Over and outside the dropdown, so zero clicks shows that the open list
  // took the press ahead of the popup.
  Tap({360, 1200});
  EXPECT_FALSE(language.expanded());
  EXPECT_EQ(*clicks, 0);
  EXPECT_EQ(probe.taps, 0);
  EXPECT_TRUE(heard.empty());
}

TEST_F(DropdownTest, SetValueNotifiesOnlyAChangeAndDisablingClosesTheList) {
  language.SetValue(2);
  language.SetValue(2);
  language.SetValue(99);  // clamped to the last, no change
  // Silent for the listener, yet the caption has to follow back to the first option.
  language.SetValueWithoutNotify(0);
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_EQ(language.captionText->text, "English");

  language.Show();
  ASSERT_TRUE(language.expanded());
  language.object().SetActive(false);  // the settings popup closes
  EXPECT_FALSE(language.expanded());
  EXPECT_FALSE(scene.Find("LanguageDropdownOption0"));
}

TEST_F(DropdownTest, TheBackKeyClosesAnOpenListAndGoesNoFurther) {
  struct BackProbe : Component {
    int backs = 0;
    void Update() override { backs += scene().input().BackKeyDown(); }
  };
  language.Show();
  // Made after the dropdown, so it updates after it in the frame.
  auto& probe = scene.CreateObject("BackProbe")->AddComponent<BackProbe>();
  scene.input().backPressed = true;
  Frame();
  EXPECT_FALSE(language.expanded());
  // This probe is the local one, which hides the fixture's tap counter of the same name.
  EXPECT_EQ(probe.backs, 0) << "the list took the back key";
  scene.input().backPressed = true;
  Frame();
  EXPECT_EQ(probe.backs, 1) << "with the list closed, the back key goes on";
}

// One place hears every click, of widgets made before or after it listens.
TEST_F(DropdownTest, EveryClickIsToldToTheScene) {
  int clicks = 0;
  scene.System<UIClicks>().clicked.AddListener([&] { ++clicks; });
  Button& later = MakeButton("Later", {200, 800, 200, 100});
  Tap({300, 850});
  EXPECT_EQ(clicks, 1) << "a button";
  Tap({360, 340});
  // The option rectangle is read after the tap that opens the list, as the options can be found
  // only then. Opening and choosing count as two clicks, which takes the total from 1 to 3.
  Tap(OptionRect(1).Center());
  EXPECT_EQ(clicks, 3) << "opening the list and one of its options";
  later.SetInteractable(false);
  Tap({300, 850});
  EXPECT_EQ(clicks, 3) << "a button that is not interactable does not click";
}

TEST_F(DropdownTest, NearTheBottomTheListOpensAbove) {
  // The dropdown now ends at y 1230, too low for three options beneath it.
  Place(language.object(), {200, 1150, 320, 80});
  language.Show();
  // The lower edge of the last option may touch the dropdown's top at 1150 but not pass it.
  EXPECT_LE(OptionRect(2).y + OptionRect(2).h, 1150);
}

}  // namespace
}  // namespace engine::test
