/*
 * Checks how the interface picks its language and fills its texts from a table written to a
 * temporary assets directory. A test writes the table and sets the device language or a stored
 * choice, then has Make build a manager, whose start selects the language and translates two
 * texts. Later changes go through the dropdown, whose listener hands the new value to the manager.
 * Preferences, device and assets directory are global, so each fixture sets them anew before
 * building anything. The last tests cover the list of languages itself, including lists that are
 * refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIText.h"
#include "ui/UIManagerLang.h"

#include <nlohmann/json.hpp>

#include "common/Languages.h"

namespace {

// The older form, without a list of languages: the game's own apply.
constexpr const char* kTable = R"({"Texts": [
  {"Name": "Play", "id": 0, "eng": "Play", "geu": "Spielen", "esp": "Jugar", "ru": "Играть"},
  {"Name": "Gift", "id": 1, "eng": "Gift", "geu": "Geschenk", "esp": "Regalo", "ru": "Подарок"}
]})";

// The fixture's own text of record `k` in language `g`, read as plain JSON.
std::string FileText(size_t k, int g) {
  // Parsing the table here, apart from the manager, keeps a reading mistake in the manager from
  // also shaping the expected text.
  const auto file = nlohmann::json::parse(kTable);
  return file["Texts"][k][Languages().at(static_cast<size_t>(g)).column].get<std::string>();
}

class UIManagerLangTest : public ::testing::Test {
 protected:
  UIManagerLangTest() {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    // The platform takes ownership in the next statement. The plain pointer is kept so that tests
    // can change the language, and it is valid until the destructor replaces the device.
    device = new engine::HeadlessDevice([](const std::string&) { return true; });
    engine::Platform::SetDevice(std::unique_ptr<engine::Device>(device));
    canvas = engine::CreateCanvas(scene, "Canvas").object().ref();
    WriteTable(kTable);
  }
  ~UIManagerLangTest() override {
    engine::SetAssetsDir({});
    engine::Platform::SetDevice(nullptr);
  }

  // Replaces the table. An empty text means no file at all, which is why the old one is removed
  // first: otherwise the previous table would still be found.
  void WriteTable(const std::string& text) {
    std::filesystem::create_directories(assets);
    std::filesystem::remove(assets / "Lang.json");
    if (!text.empty()) engine::WriteTextFile(assets / "Lang.json", text);
    engine::SetAssetsDir(assets);
  }

  // A manager filling two texts, with its table read from `Lang`.
  UIManagerLang& Make() {
    engine::Scene::BuildScope scope(scene);
    auto holder = scene.CreateObject("Lang");
    auto& manager = holder->AddComponent<UIManagerLang>();
    manager.fonts.clear();
    // Each font's id equals its language's index, so the font on a text tells which language was
    // applied.
    for (int g = 0; g < LanguageCount(); ++g) manager.fonts.push_back(engine::FontId{g});
    for (const char* name : {"Play", "Gift"}) {
      // This wording occurs in no table, so finding it later means that the text was left
      // untranslated.
      auto& text = engine::CreateText(canvas, name, "scene text");
      manager.translateList.push_back({name, text.ref<engine::UIText>()});
    }
    std::vector<std::string> names;
    for (const Language& language : Languages()) names.push_back(language.name);
    auto& drop = engine::CreateDropdown(canvas, "LanguageDropdown", names);
    manager.drop = drop.ref<engine::Dropdown>();
    // Connects the dropdown as in the interface: SetValue raises the event, and GetValue takes the
    // language from the dropdown.
    drop.onValueChanged.AddListener(manager.ref<UIManagerLang>(),
                                    [](UIManagerLang& m, int) { m.GetValue(*m.drop); });
    return manager;
  }
  std::string Shown(const UIManagerLang& m, size_t k) const {
    return m.translateList[k].textObj->text;
  }

  // The seed and the test's name form the directory, so tests of this fixture running side by side
  // do not overwrite each other's table. It is initialised before the constructor's body, which
  // already writes there.
  const std::filesystem::path assets =
      std::filesystem::temp_directory_path() /
      ("spinbolt-lang-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::Scene scene;
  engine::HeadlessDevice* device;
  engine::Ref<engine::Object> canvas;
};

TEST_F(UIManagerLangTest, TheFirstStartPicksTheLanguageFromTheDevice) {
  struct Case {
    const char* device;
    int index;
  };
  // Both uk and ru lead to 3, while fr and ja have no column in this table and fall back to 0.
  for (const Case c :
       {Case{"uk", 3}, Case{"ru", 3}, Case{"de", 1}, Case{"es", 2}, Case{"fr", 0}, Case{"ja", 0}}) {
    // The previous row stored its language, and a stored choice beats the device, so the store is
    // emptied to make each row a first start.
    engine::Platform::prefs().DeleteAll();
    device->SetLanguageOverride(c.device);
    auto& manager = Make();
    EXPECT_EQ(manager.GetCurLang(), c.index) << c.device;
    EXPECT_EQ(engine::Platform::prefs().GetInt("CurrLanguage", -1), c.index) << c.device;
    EXPECT_EQ(Shown(manager, 0), FileText(0, c.index)) << c.device;
    EXPECT_EQ(manager.translateList[0].textObj->font, engine::FontId{c.index});
  }
}

TEST_F(UIManagerLangTest, AStoredChoiceWinsAndTheDropdownChangesIt) {
  engine::Platform::prefs().SetInt("CurrLanguage", 2);
  // The device would give 3, so the 2 expected below can come only from the store.
  device->SetLanguageOverride("ru");
  auto& manager = Make();
  EXPECT_EQ(manager.GetCurLang(), 2);
  EXPECT_EQ(manager.drop->value(), 2);
  manager.drop->SetValue(1);
  EXPECT_EQ(manager.GetCurLang(), 1);
  EXPECT_EQ(engine::Platform::prefs().GetInt("CurrLanguage"), 1);
  EXPECT_EQ(Shown(manager, 1), FileText(1, 1));
  EXPECT_EQ(manager.translateList[1].textObj->font, engine::FontId{1});
}

TEST_F(UIManagerLangTest, AStoredLanguageOutsideTheTableIsMendedToTheDevicesLanguage) {
  device->SetLanguageOverride("de");
  // The values lie just below the range, just past its end and at the largest int. German is index
  // 1, which tells the device's language from the fallback 0.
  for (const int stored : {-1, LanguageCount(), 2147483647}) {
    engine::Platform::prefs().SetInt("CurrLanguage", stored);
    auto& manager = Make();
    EXPECT_EQ(manager.GetCurLang(), 1) << stored;
    EXPECT_EQ(Shown(manager, 0), "Spielen") << stored;
    EXPECT_EQ(engine::Platform::prefs().GetInt("CurrLanguage"), 1) << stored;
  }
}

// A record whose id cannot be read keeps its place and its texts.
TEST_F(UIManagerLangTest, ARecordWithAnIdThatIsNoWholeNumberKeepsItsPlace) {
  // A fraction, numbers too large for an int, a string and null: each reads as id 0, and the
  // record must not be dropped, or Gift would move up into the first place.
  for (const char* id : {"1.5", "1e300", "99999999999", "-99999999999", "\"1\"", "null"}) {
    WriteTable(std::string(R"({"Texts": [
      {"Name": "Play", "id": )") +
               id + R"(, "eng": "Play", "geu": "Spielen", "esp": "Jugar", "ru": "Играть"},
      {"Name": "Gift", "id": 1, "eng": "Gift", "geu": "Geschenk", "esp": "Regalo", "ru": "Подарок"}
    ]})");
    auto& manager = Make();
    ASSERT_EQ(manager.DataObj.Texts.size(), 2u) << id;
    EXPECT_EQ(manager.DataObj.Texts[0].id, 0) << id;
    EXPECT_EQ(Shown(manager, 0), "Play") << id;
    EXPECT_EQ(Shown(manager, 1), "Gift") << id;
  }
}

TEST_F(UIManagerLangTest, AMissingOrMalformedTableLeavesTheTextsAsTheyAre) {
  for (const char* table :
       {"", "{\"Texts\": [ broken", "{\"Texts\": [1, 2]}", "{\"Texts\": [{\"eng\": 5}]}"}) {
    WriteTable(table);
    auto& manager = Make();
    EXPECT_EQ(Shown(manager, 0), "scene text") << table;
    EXPECT_EQ(Shown(manager, 1), "scene text") << table;
  }
}

TEST_F(UIManagerLangTest, AnElementWithoutARecordShowsTheTranslatorError) {
  auto& manager = Make();
  auto& extra = engine::CreateText(canvas, "Extra", "x");
  // Added after the start, so it is reached by the next change of language, which also has to go
  // on translating the elements that do have a record.
  manager.translateList.push_back({"Extra", extra.ref<engine::UIText>()});
  manager.drop->SetValue(3);
  EXPECT_EQ(Shown(manager, 0), FileText(0, 3));
  EXPECT_EQ(extra.text, "Translator Error");
}

TEST_F(UIManagerLangTest, EachDeviceCodeOfALanguageMapsToIt) {
  const auto& languages = Languages();
  for (size_t g = 0; g < languages.size(); ++g) {
    EXPECT_EQ(LanguageIndexFor(languages[g].code), int(g)) << languages[g].code;
    for (const auto& code : languages[g].deviceCodes) {
      EXPECT_EQ(LanguageIndexFor(code), int(g)) << code;
    }
  }
  EXPECT_EQ(LanguageIndexFor("uk"), LanguageIndexFor("ru")) << "the eastern codes read Russian";
  EXPECT_EQ(LanguageIndexFor("pt"), 0);
}

// A table the game has no column for is a table with a missing translation:
// the element shows nothing rather than another language.
TEST_F(UIManagerLangTest, AListOfLanguagesInTheTableIsTheOneTheGameSpeaks) {
  // The table brings its own two languages, so index 1 is now French and the device code wa leads
  // to it. Gift has no French entry and stays empty instead of showing the English one.
  WriteTable(R"({"Languages": [
      {"code": "en", "column": "eng", "name": "English"},
      {"code": "fr", "column": "fra", "name": "Français", "devices": ["wa"], "font": "regular"}],
    "Texts": [{"Name": "Play", "eng": "Play", "fra": "Jouer"}, {"Name": "Gift", "eng": "Gift"}]})");
  device->SetLanguageOverride("wa");
  auto& manager = Make();
  ASSERT_EQ(LanguageCount(), 2);
  EXPECT_EQ(manager.GetCurLang(), 1);
  EXPECT_EQ(Shown(manager, 0), "Jouer");
  EXPECT_EQ(Shown(manager, 1), "");
  EXPECT_EQ(LanguageCode(1), "fr");
  EXPECT_EQ(Languages()[1].font, engine::kFontRegular);
}

// A list to be refused, and a part of the message expected for it.
struct BadList {
  const char* languages;
  const char* fault;
};

TEST(LanguageList, AListTheGameCannotUseIsAFaultThatNamesTheRow) {
  // The faults are an empty list, a row without a column, an unknown font and a repeated code.
  // Rows count from zero, so the repeat is reported at language 1.
  for (const BadList& c :
       {BadList{"[]", "not a list"}, BadList{"[{\"code\": \"en\"}]", "language 0: column"},
        BadList{"[{\"code\": \"en\", \"column\": \"eng\", \"name\": \"E\", \"font\": \"thin\"}]",
                "language 0: font"},
        BadList{"[{\"code\": \"en\", \"column\": \"eng\", \"name\": \"E\"}, "
                "{\"code\": \"en\", \"column\": \"x\", \"name\": \"F\"}]",
                "language 1: \"en\" repeats"}}) {
    std::vector<std::string> faults;
    const auto read = ReadLanguages(std::string(R"({"Languages": )") + c.languages + "}", &faults);
    // One bad row refuses the whole list: in the last case row 0 is usable by itself, yet nothing
    // is returned.
    EXPECT_TRUE(read.empty()) << c.languages;
    ASSERT_EQ(faults.size(), 1u) << c.languages;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
}

}  // namespace
