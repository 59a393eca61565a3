// The language table against the interface's texts: one record per text, in
// every language the table lists, and every text fitting its box in each.
#include "InterfaceFixture.h"
#include "RendererMeasure.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Resources.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDriver.h"

#include <set>

#include "common/Languages.h"

namespace interface_test {
namespace {

// Reads the language table afresh from the Lang resource and holds it against the texts the built
// interface lists in translateList, matching them by record name. One index runs through it all:
// it picks the column here, the font in the layout test, the dropdown option and the stored
// CurrLanguage. An index outside Languages() throws. The first tests compare the table with the
// list and measure the texts in their boxes; the later ones change the language and read the
// labels. LanguageHint builds its own world for each device language.
const std::string& TextIn(const DataObject& record, int language) {
  return record.Text(Languages().at(static_cast<size_t>(language)).column);
}

class InterfaceTexts : public InterfaceWorld {
 protected:
  InterfaceTexts() {
    Build();
    auto text = engine::LoadTextResource("Lang");
    // An EXPECT because a constructor cannot use ASSERT, which returns. The test body still runs,
    // with an empty table if the resource is missing or does not parse.
    EXPECT_TRUE(text);
    if (text) table = engine::FromJson<DataLang>(*text).value_or(DataLang{});
  }
  DataLang table;
  const DataObject& Record(const std::string& name) const {
    // Static so that the reference returned for an unknown name outlives the call. The failure is
    // recorded and the caller goes on with an empty record.
    static const DataObject none;
    for (const DataObject& r : table.Texts) {
      if (r.Name == name) return r;
    }
    ADD_FAILURE() << "no record " << name;
    return none;
  }
};

// Records are found by name: each text has one, translated into every
// language, and no record is left over from a text that is gone.
TEST_F(InterfaceTexts, TheTableHasOneCompleteRecordPerTranslatedText) {
  const auto& list = lang->translateList;
  std::set<std::string> names;
  for (const DataObject& record : table.Texts) {
    // The set refuses a name it already holds, which is how a duplicate shows. Record returns the
    // first match, so a second record of that name would never be read by it.
    EXPECT_TRUE(names.insert(record.Name).second) << "two records named " << record.Name;
    EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                            [&](const TranslateObj& entry) { return entry.name == record.Name; }))
        << "no text reads the record " << record.Name;
  }
  // With no languages the inner loop below would check nothing and pass.
  ASSERT_FALSE(Languages().empty());
  for (const TranslateObj& entry : list) {
    ASSERT_TRUE(entry.textObj) << entry.name;
    const DataObject& record = Record(entry.name);
    for (const Language& language : Languages()) {
      EXPECT_FALSE(record.Text(language.column).empty())
          << entry.name << " has no " << language.name << " text";
    }
  }
  // Guards the indexing of the list below. The gift's record and text are also held to the second
  // place, not just matched by name.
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
    for (int g = 0; g < LanguageCount(); ++g) {
      const std::string& text = TextIn(Record(entry.name), g);
      // Uses the size, wrapping and best-fit settings of the text as built, with the font of
      // language g. The fonts must therefore stand in the same order as Languages().
      engine::TextLayoutRequest request{text,          lang->fonts[g],   shown.fontSize,
                                        shown.wrap,    shown.bestFit,    shown.minSize,
                                        shown.maxSize, shown.lineSpacing};
      const engine::TextLayout layout = engine::LayoutText(request, box, measure);
      const std::string where =
          entry.name + " in " + Languages()[size_t(g)].name + ": \"" + text + "\"";
      EXPECT_FALSE(layout.brokeWord) << where;
      // Half a unit of slack absorbs rounding: a box 200 wide accepts a layout up to 200.5.
      EXPECT_LE(layout.width(), box.x + 0.5f) << where;
      EXPECT_LE(layout.height(), box.y + 0.5f) << where;
    }
  }
}

TEST_F(InterfaceTexts, ChoosingRussianStoresItAndTurnsTheTextsRussian) {
  Frame();
  parts.helper->ShowSetting();
  for (int i = 0; i < 60; ++i) Frame();
  // An empty string means the choice went through; otherwise it holds the driver's reason. Option
  // 3 is Russian.
  ASSERT_EQ(engine::SelectOption(scene, "LanguageDropdown", 3, Runner()), "");
  EXPECT_EQ(engine::Platform::prefs().GetInt("CurrLanguage"), 3);
  EXPECT_EQ(TextOf("PlayButtonLabel"), "Играть");
  EXPECT_EQ(TextOf("SoundSwitchLabel"), TextIn(Record("SoundOn"), 3))
      << "the switch shows sound on";
  // One label for each switch value: index 0 is the text for sound off, as value 0 is the switch
  // turned off.
  ASSERT_EQ(parts.soundLabel->LabelVariants.size(), 2u);
  EXPECT_EQ(parts.soundLabel->LabelVariants[0], TextIn(Record("SoundOff"), 3));
}

// Numbers are shown as they are; the boss's name follows the stage and the language.
TEST_F(InterfaceTexts, TheBossNameIsTheCurrentStagesInThePlayersLanguage) {
  engine::Platform::prefs().SetInt("CurrLanguage", 1);
  parts.languageDropdown->SetValue(1);
  // Stage indices start at 0 and the record names at 1, so index 4 must show BossName5.
  game->curStageIndex = 4;
  parts.ui->ShowScreen(ScreenBase::ScreenType::GAME_PLAY);
  parts.helper->InitBoss();
  const auto record = std::find_if(table.Texts.begin(), table.Texts.end(),
                                   [](const DataObject& r) { return r.Name == "BossName5"; });
  ASSERT_NE(record, table.Texts.end());
  EXPECT_EQ(TextOf("BossMarkerName"), TextIn(*record, 1));
  EXPECT_EQ(TextOf("BossFightName"), TextIn(*record, 1));
}

// The hint under the language chooser speaks the device's language whatever
// the game's: the way back for a player who picked one they cannot read.
struct HintCase {
  const char* device;
  int game;
  const char* caption;
  const char* hint;
};

class LanguageHint : public InterfaceWorld, public ::testing::WithParamInterface<HintCase> {
 protected:
  LanguageHint() : InterfaceWorld(GetParam().device) {
    // Stored after the base class has set up fresh preferences and before Build, so the interface
    // comes up in the chosen language as it would at a start.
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

// Device and game language differ in each case, so neither text can pass by following the wrong
// one: a German device with the game in Russian expects a Russian caption and a German hint. The
// Japanese device expects the hint in English.
INSTANTIATE_TEST_SUITE_P(
    Devices, LanguageHint,
    ::testing::Values(HintCase{"de", 3, "Язык", "Wähle die Sprache, die du am besten liest"},
                      HintCase{"ru", 0, "Language", "Выбери язык, который тебе понятнее"},
                      HintCase{"ja", 2, "Idioma", "Choose the language you read best"}));

}  // namespace
}  // namespace interface_test
