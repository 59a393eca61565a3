/*
 * Checks how UIController switches screens and popups, and how RegularLevelUIController keeps its
 * column of icons. The fixture registers four screens and four hidden popups by type, and the
 * tests then drive the controller directly and read the active flags of those objects. Screens
 * replace one another while popups pile up, and the two do not affect each other. The column test
 * builds its own scene and follows the icons from filling through spending to a refill.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "ui/RegularLevelUIController.h"
#include "ui/UIController.h"

namespace {

using Screen = ScreenBase::ScreenType;
using Popup = PopupBase::PopupType;

class UIControllerTest : public ::testing::Test {
 protected:
  UIControllerTest() {
    engine::Scene::BuildScope scope(scene);
    auto root = scene.CreateObject("UI");
    ui = root->AddComponent<UIController>().ref<UIController>();
    for (Screen t : {Screen::MAIN_MENU, Screen::GAME_PLAY, Screen::SETTINGS, Screen::MARKET}) {
      auto& s = scene.CreateObject("screen", root)->AddComponent<ScreenBase>();
      s.screenType = t;
      ui->allScreens.push_back(s.ref<ScreenBase>());
    }
    for (Popup t : {Popup::PAUSE, Popup::SECONDCHANCE, Popup::BOSSLEVEL, Popup::ENDGAME}) {
      auto object = scene.CreateObject("popup", root);
      // Hidden from the outset, so Shown turns true only through ShowPopup.
      object->SetActive(false);
      auto& p = object->AddComponent<PopupBase>();
      p.popupType = t;
      ui->allPopups.push_back(p.ref<PopupBase>());
    }
  }
  bool Shown(Popup t) const { return ui->ReturnPopUp(t)->activeSelf(); }

  engine::Scene scene;
  engine::Ref<UIController> ui;
};

TEST_F(UIControllerTest, TheMainMenuShowsAtStartAndAScreenHidesTheOthers) {
  EXPECT_EQ(UIController::instance, ui);
  EXPECT_TRUE(ui->IsCurrentScreen(Screen::MAIN_MENU));
  auto shown = ui->ShowScreen(Screen::SETTINGS);
  int active = 0;
  for (const auto& s : ui->allScreens) active += s->object().activeSelf();
  // A count of one, together with the returned screen being active, proves that the requested
  // screen is the one left showing.
  EXPECT_EQ(active, 1);
  EXPECT_TRUE(shown->activeSelf());
}

TEST_F(UIControllerTest, AnUnknownScreenHidesEveryScreenAndKeepsTheCurrentOne) {
  // GAME_OVER is not among the registered screens, so the result is an empty reference. The
  // current screen still reads MAIN_MENU although that screen is now hidden too.
  EXPECT_FALSE(ui->ShowScreen(Screen::GAME_OVER));
  for (const auto& s : ui->allScreens) EXPECT_FALSE(s->object().activeSelf());
  EXPECT_TRUE(ui->IsCurrentScreen(Screen::MAIN_MENU));
}

TEST_F(UIControllerTest, PopupsStackAndOnlyNoneHidesThemAll) {
  ui->ShowPopup(Popup::BOSSLEVEL);
  ui->ShowPopup(Popup::SECONDCHANCE);
  EXPECT_TRUE(Shown(Popup::BOSSLEVEL));
  EXPECT_TRUE(Shown(Popup::SECONDCHANCE));
  EXPECT_EQ(ui->curPopup->popupType, Popup::SECONDCHANCE);

  ui->ShowScreen(Screen::MARKET);
  ui->ShowScreen(Screen::GAME_PLAY);
  EXPECT_TRUE(Shown(Popup::SECONDCHANCE)) << "screens leave popups alone";
  EXPECT_EQ(ui->curPopup->popupType, Popup::SECONDCHANCE);

  ui->ShowPopup(Popup::NONE);
  for (Popup t : {Popup::PAUSE, Popup::SECONDCHANCE, Popup::BOSSLEVEL, Popup::ENDGAME}) {
    EXPECT_FALSE(Shown(t));
  }
  EXPECT_FALSE(ui->curPopup);
}

TEST_F(UIControllerTest, ReloadShowsTheCurrentPageAgain) {
  struct Counter : engine::Component {
    int enabled = 0;
    void OnEnable() override { ++enabled; }
  };
  auto& counter = ui->allScreens[0]->object().AddComponent<Counter>();
  // Taken after the component is added, since joining an active screen may already have counted
  // once. Screen 0 is the main menu, the current page, so reloading must enable it exactly once
  // more.
  const int before = counter.enabled;
  ui->ReloadCurPageAndPopup();
  EXPECT_EQ(counter.enabled, before + 1);
  EXPECT_FALSE(ui->curPopup);
}

TEST(ArrowColumnTest, IconsStackUpAndTheHighestGoesFirst) {
  engine::Scene scene;
  auto holder = scene.CreateObject("column");
  auto& column = holder->AddComponent<RegularLevelUIController>();
  column.BulletConteiner = scene.CreateObject("container", holder);
  column.UiBulletTemplate = [](engine::Scene& s) { return s.CreateObject("icon"); };
  column.InitLevel(7);
  ASSERT_EQ(column.bullets().size(), 7u);
  // Icons sit 0.1 apart with index 0 on top: of seven, the first is at 0.7 and the last at 0.1.
  // Spending runs from index 0, hence from the top down.
  EXPECT_NEAR(column.bullets()[0]->transform().localPosition.y, 0.7f, 1e-5);
  EXPECT_NEAR(column.bullets()[6]->transform().localPosition.y, 0.1f, 1e-5);
  for (int i = 0; i < 3; ++i) column.SpentBullet();
  // The spent icons are checked only after a frame has run, by which time the reference to the
  // first must be empty.
  scene.Frame(0.01);
  EXPECT_FALSE(column.bullets()[0]);
  column.InitLevel(4);
  EXPECT_EQ(column.CurBullet(), 0);
  EXPECT_EQ(column.bullets().size(), 4u);
  // Five shots on four icons: the index stops at 4, the size of the list.
  for (int i = 0; i < 5; ++i) column.SpentBullet();
  EXPECT_EQ(column.CurBullet(), 4) << "spending past the last icon changes nothing";
}

}  // namespace
