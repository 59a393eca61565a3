// The item detail panel and the coin shortfall banner on their own.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIBuild.h"
#include "progress/DetailPanelController.h"
#include "progress/NotEnoughtCoinBanner.h"
#include "ui/UIManagerLang.h"

namespace {

using engine::Ref;

// An animated container whose "Out" hides it, as the market's overlays do.
engine::Animator& Container(const Ref<engine::Object>& object) {
  auto& animator = object->AddComponent<engine::Animator>();
  animator.AddState(engine::Clip("In", 0.2f));
  // The key that switches the object off sits at 0.2 s, the clip's full length, so a test has to
  // run frames past that point before it can expect a closed overlay.
  animator.AddState(engine::Clip("Out", 0.2f).Active("", {{0.2f, false}}));
  return animator;
}

// Texts go in language-index order: 0 plain, 1 German, 2 Spanish, 3 Russian. The suffix makes an
// expected string prove both which item and which language was picked.
Detail Item(const std::string& name) {
  return {engine::Sprite::Make(engine::Image(8, 8), 100),
          {name, name + " (de)", name + " (es)", name + " (ru)"},
          {name + " story", name + " Geschichte", name + " historia", name + " история"}};
}

// One detail panel with two arrows and two crossbows in its lists. The raw pointers refer to
// components living in the scene member, so they must not be used beyond it.
class DetailWorld : public ::testing::Test {
 protected:
  DetailWorld() {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Scene::BuildScope scope(scene);
    lang = &scene.CreateObject("Services")->AddComponent<UIManagerLang>();
    auto canvas = engine::CreateCanvas(scene, "Canvas").object().ref();
    auto root = engine::CreateRect(canvas, "DetailPanel").object().ref();
    panel = &root->AddComponent<DetailPanelController>();
    panel->DetailListArrow = {Item("Classic"), Item("Steel")};
    panel->DetailListCrossbow = {Item("Woodland"), Item("Ranger")};
    panel->NameLBL = engine::CreateText(root, "Name", "").ref<engine::UIText>();
    panel->DescriptionLBL = engine::CreateText(root, "Description", "").ref<engine::UIText>();
    panel->IconRnRArr = engine::CreateImage(root, "ArrowIcon").ref<engine::UIImage>();
    panel->IconRnRCross = engine::CreateImage(root, "CrossbowIcon").ref<engine::UIImage>();
    panel->animContainer = Container(root).ref<engine::Animator>();
    // Starting hidden makes a later true from Open() proof that ShowDetail switched the panel on.
    root->SetActive(false);
  }
  // Advances in 10 ms frames, so 0.4 gives 40 frames; a remainder below one frame is dropped.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) scene.Frame(0.01);
  }
  bool Open() const { return panel->object().activeSelf(); }

  engine::Scene scene{3};
  UIManagerLang* lang = nullptr;
  DetailPanelController* panel = nullptr;
};

TEST_F(DetailWorld, AGrantedArrowShowsItsPictureNameAndStoryInThePlayersLanguage) {
  lang->lang = 2;
  // Index 1 with PaydArrow must read the arrow list, giving Steel; language 2 then selects its
  // third text, "Steel (es)".
  panel->ShowDetail(1, PurchaseType::PaydArrow);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(panel->IconRnRArr->object().activeSelf());
  EXPECT_FALSE(panel->IconRnRCross->object().activeSelf());
  EXPECT_EQ(panel->IconRnRArr->sprite, panel->DetailListArrow[1].Icon);
  EXPECT_EQ(panel->NameLBL->text, "Steel (es)");
  EXPECT_EQ(panel->DescriptionLBL->text, "Steel historia");
}

TEST_F(DetailWorld, ACrossbowShowsTheCrossbowPicture) {
  lang->lang = 3;
  panel->ShowDetail(1, PurchaseType::Crossbow);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(panel->IconRnRArr->object().activeSelf());
  EXPECT_TRUE(panel->IconRnRCross->object().activeSelf());
  EXPECT_EQ(panel->IconRnRCross->sprite, panel->DetailListCrossbow[1].Icon);
  EXPECT_EQ(panel->NameLBL->text, "Ranger (ru)");
  EXPECT_EQ(panel->DescriptionLBL->text, "Ranger история");
}

TEST_F(DetailWorld, ACoinArrowOnlyOpensThePanelWithWhatItShowedLast) {
  panel->ShowDetail(0, PurchaseType::Crossbow);
  // Switching the object off directly hides it at once, without playing Out, and leaves its labels
  // and icons as they were.
  panel->object().SetActive(false);
  // Index 1 would give Steel or Ranger if the labels were refilled, so Woodland below shows that
  // this purchase type leaves the content alone.
  panel->ShowDetail(1, PurchaseType::Arrow);
  EXPECT_TRUE(Open());
  EXPECT_EQ(panel->NameLBL->text, "Woodland");
  EXPECT_TRUE(panel->IconRnRCross->object().activeSelf());
}

TEST_F(DetailWorld, AnItemWithoutADetailLeavesThePanelShut) {
  // Both lists hold two entries, so index 5 is out of range and the panel must not open.
  panel->ShowDetail(5, PurchaseType::PaydArrow);
  EXPECT_FALSE(Open());
}

TEST_F(DetailWorld, ClosingPlaysOutWhichHidesThePanel) {
  panel->ShowDetail(0, PurchaseType::PaydArrow);
  // Ten frames stop halfway through the 0.2 s In clip, so the close has to work while the panel is
  // still opening.
  Run(0.1);
  panel->CloseDetail();
  EXPECT_EQ(panel->animContainer->currentState(), "Out");
  Run(0.4);
  EXPECT_FALSE(Open());
}

class BannerWorld : public ::testing::Test {
 protected:
  BannerWorld() {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Scene::BuildScope scope(scene);
    auto root = scene.CreateObject("NotEnoughCoinsBanner");
    banner = &root->AddComponent<NotEnoughtCoinBanner>();
    banner->nameTF = engine::CreateText(root, "Text", "").ref<engine::UIText>();
    banner->Container = Container(root).ref<engine::Animator>();
    // The order matches the CurrLanguage index. The English text carries the placeholder twice, so
    // a replacement that stopped after the first one would fail.
    banner->langs = {{"en", "You need {0} more coins ({0}!)"},
                     {"de", "Dir fehlen {0} Münzen"},
                     {"es", "Te faltan {0}"},
                     {"ru", "Ещё нужно монет: {0}"}};
    root->SetActive(false);
  }
  engine::Scene scene{3};
  NotEnoughtCoinBanner* banner = nullptr;
};

TEST_F(BannerWorld, TheShortfallIsWrittenIntoTheStoredLanguagesText) {
  struct Case {
    int language;
    int missing;
    const char* text;
  };
  const Case cases[] = {{0, 12, "You need 12 more coins (12!)"},
                        {1, 3, "Dir fehlen 3 Münzen"},
                        {3, 250, "Ещё нужно монет: 250"}};
  // The banner is not closed between cases, so the later ones also check that showing it while
  // open rewrites the text for the newly stored language.
  for (const Case& c : cases) {
    engine::Platform::prefs().SetInt("CurrLanguage", c.language);
    banner->ShowNotEnought(c.missing);
    EXPECT_EQ(banner->nameTF->text, c.text);
    EXPECT_TRUE(banner->object().activeSelf());
    EXPECT_EQ(banner->Container->currentState(), "In");
  }
}

TEST_F(BannerWorld, ClosingPlaysOut) {
  engine::Platform::prefs().SetInt("CurrLanguage", 2);
  banner->ShowNotEnought(7);
  EXPECT_EQ(banner->nameTF->text, "Te faltan 7");
  banner->Close();
  EXPECT_EQ(banner->Container->currentState(), "Out");
  for (int i = 0; i < 40; ++i) scene.Frame(0.01);
  EXPECT_FALSE(banner->object().activeSelf());
}

TEST_F(BannerWorld, ALanguageWithoutATextStillShowsTheNumber) {
  engine::Platform::prefs().SetInt("CurrLanguage", 3);
  // Indexes 0 and 1 remain, so the stored language 3 points past the end and the bare number has
  // to stand in for the sentence.
  banner->langs.resize(2);
  banner->ShowNotEnought(9);
  EXPECT_EQ(banner->nameTF->text, "9");
}

}  // namespace
