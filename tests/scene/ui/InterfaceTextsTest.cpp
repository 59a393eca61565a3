// The language table against the interface's texts: one record per text, in
// order, in four languages, and every text fitting its box in each of them.
#include "InterfaceFixture.h"
#include "RendererMeasure.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Resources.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDriver.h"

namespace interface_test {
namespace {

// A position in this list is the language index used throughout: TextIn, lang->fonts and the
// stored "CurrLanguage" all count in this order, so 3 is Russian.
const char* const kLanguages[] = {"eng", "geu", "esp", "ru"};

// The array must keep the order of kLanguages. The index is not checked, so callers pass 0 to 3,
// and the returned reference lives only as long as the record.
const std::string& TextIn(const DataObject& record, int language) {
  const std::string* texts[] = {&record.eng, &record.geu, &record.esp, &record.ru};
  return *texts[language];
}

class InterfaceTexts : public InterfaceWorld {
 protected:
  // The table is read separately from the interface, so the tests can compare the two. If loading
  // or parsing fails it stays empty, and the size check in the first test then stops before
  // indexing it.
  InterfaceTexts() {
    Build();
    auto text = engine::LoadTextResource("Lang");
    EXPECT_TRUE(text);
    if (text) table = engine::FromJson<DataLang>(*text).value_or(DataLang{});
  }
  DataLang table;
  // Takes the first record with this name. An unknown name fails the test but still yields a
  // reference to a static empty record, so the caller can carry on.
  const DataObject& Record(const std::string& name) const {
    static const DataObject none;
    for (const DataObject& r : table.Texts) {
      if (r.Name == name) return r;
    }
    ADD_FAILURE() << "no record " << name;
    return none;
  }
};

TEST_F(InterfaceTexts, TheTableHasOneCompleteRecordPerTranslatedText) {
  const auto& list = lang->translateList;
  // Both lists are read with the same index below, so a difference in length has to end the test
  // here.
  ASSERT_EQ(table.Texts.size(), list.size());
  for (size_t k = 0; k < list.size(); ++k) {
    const DataObject& record = table.Texts[k];
    EXPECT_EQ(record.Name, list[k].name) << "record " << k;
    // The id repeats the position: the record at index 1 must carry id 1.
    EXPECT_EQ(record.id, static_cast<int>(k)) << record.Name;
    ASSERT_TRUE(list[k].textObj) << record.Name;
    for (int g = 0; g < 4; ++g) {
      EXPECT_FALSE(TextIn(record, g).empty()) << record.Name << " " << kLanguages[g];
    }
  }
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(table.Texts[1].Name, "GiftReady");
  EXPECT_EQ(list[1].textObj->object().name, "GiftReadyLabel");
  EXPECT_TRUE(list[1].textObj->object().activeSelf()) << "the gift's label and countdown";
}

TEST_F(InterfaceTexts, EveryTextFitsItsBoxInEveryLanguage) {
  const RendererMeasure measure;
  for (const auto& entry : lang->translateList) {
    const engine::UIText& shown = *entry.textObj;
    const engine::Vec2 box = shown.rectTransform()->size();
    // The index comes from the entry's address, which works because the loop binds a reference
    // into the vector's own storage. With a copied entry the subtraction would be meaningless.
    const size_t k = static_cast<size_t>(&entry - lang->translateList.data());
    for (int g = 0; g < 4; ++g) {
      const std::string& text = TextIn(table.Texts.at(k), g);
      // Size, wrapping and best-fit limits come from the widget itself, while the font depends on
      // the language, so each text is laid out with the settings it is shown with.
      engine::TextLayoutRequest request{text,          lang->fonts[g],   shown.fontSize,
                                        shown.wrap,    shown.bestFit,    shown.minSize,
                                        shown.maxSize, shown.lineSpacing};
      const engine::TextLayout layout = engine::LayoutText(request, box, measure);
      const std::string where = entry.name + " in " + kLanguages[g] + ": \"" + text + "\"";
      // Splitting a word can keep a text inside its box, so the size checks alone would not notice
      // it.
      EXPECT_FALSE(layout.brokeWord) << where;
      // Half a unit is allowed for rounding: a box 200 wide accepts a line of 200.5 but not 200.6.
      EXPECT_LE(layout.width(), box.x + 0.5f) << where;
      EXPECT_LE(layout.height(), box.y + 0.5f) << where;
    }
  }
}

TEST_F(InterfaceTexts, ChoosingRussianStoresItAndTurnsTheTextsRussian) {
  Frame();
  parts.helper->ShowSetting();
  for (int i = 0; i < 60; ++i) Frame();
  // SelectOption answers with an error text, so an empty string means the option was chosen.
  ASSERT_EQ(engine::SelectOption(scene, "LanguageDropdown", 3, Runner()), "");
  EXPECT_EQ(engine::Platform::prefs().GetInt("CurrLanguage"), 3);
  EXPECT_EQ(TextOf("PlayButtonLabel"), "Играть");
  EXPECT_EQ(TextOf("SoundSwitchLabel"), Record("SoundOn").ru) << "the switch shows sound on";
  // The switch keeps a label for each state, off at index 0. Sound is on here, so the hidden "off"
  // label is checked too: it must already be Russian when the player toggles.
  ASSERT_EQ(parts.soundLabel->LabelVariants.size(), 2u);
  EXPECT_EQ(parts.soundLabel->LabelVariants[0], Record("SoundOff").ru);
}

// Numbers are shown as they are; the boss's name follows the stage and the language.
TEST_F(InterfaceTexts, TheBossNameIsTheCurrentStagesInThePlayersLanguage) {
  engine::Platform::prefs().SetInt("CurrLanguage", 1);
  parts.languageDropdown->SetValue(1);
  // Stages count from 0 and boss names from 1, so index 4 belongs to "BossName5". The stage is set
  // before the screen and the boss are prepared, because the name follows from it.
  game->curStageIndex = 4;
  parts.ui->ShowScreen(ScreenBase::ScreenType::GAME_PLAY);
  parts.helper->InitBoss();
  const auto record = std::find_if(table.Texts.begin(), table.Texts.end(),
                                   [](const DataObject& r) { return r.Name == "BossName5"; });
  ASSERT_NE(record, table.Texts.end());
  EXPECT_EQ(TextOf("BossMarkerName"), record->geu);
  EXPECT_EQ(TextOf("BossFightName"), record->geu);
}

// The hint under the language chooser speaks the device's language whatever
// the game's: the way back for a player who picked one they cannot read.
struct HintCase {
  const char* device;
  // An index into the game's languages, whereas the device's language is a code such as "de".
  int game;
  const char* caption;
  const char* hint;
};

class LanguageHint : public InterfaceWorld, public ::testing::WithParamInterface<HintCase> {
 protected:
  LanguageHint() : InterfaceWorld(GetParam().device) {
    // The choice is stored before Build, so the interface starts in this language instead of being
    // switched to it later.
    engine::Platform::prefs().SetInt("CurrLanguage", GetParam().game);
    Build();
    Frame();
  }
};

TEST_P(LanguageHint, TheChoosersHintFollowsTheDeviceAndItsCaptionTheGame) {
  parts.helper->ShowSetting();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(TextOf("LanguageCaption"), GetParam().caption);
  EXPECT_EQ(TextOf("LanguageHint"), GetParam().hint);
}

// In each case the device and the game differ. German has a hint although the game itself is not
// offered in it, and Japanese, which has none, falls back to English.
INSTANTIATE_TEST_SUITE_P(
    Devices, LanguageHint,
    ::testing::Values(HintCase{"de", 3, "Язык", "Wähle die Sprache, die du am besten liest"},
                      HintCase{"ru", 0, "Language", "Выбери язык, который тебе понятнее"},
                      HintCase{"ja", 2, "Idioma", "Choose the language you read best"}));

}  // namespace
}  // namespace interface_test
