// A language table that is missing or damaged: the interface still reads in
// English (the texts it was built with), never its internal keys, and the
// log says once, and rightly, what is wrong.
#include <filesystem>

#include <unistd.h>
#include "InterfaceFixture.h"

#include "common/Languages.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Resources.h"

namespace interface_test {
namespace {

namespace fs = std::filesystem;

struct Damage {
  const char* scenario;
  const char* table;   // nullptr: no file at all
  const char* logged;  // part of the one line that says what is wrong
};

void PrintTo(const Damage& c, std::ostream* os) {
  *os << c.scenario;
}

class DamagedLang : public InterfaceWorld, public ::testing::WithParamInterface<Damage> {
 protected:
  DamagedLang() {
    const fs::path assets = engine::AssetsDir();
    fs::remove_all(dir);
    fs::copy(assets, dir, fs::copy_options::recursive);
    fs::remove(dir / "Lang.json");
    if (GetParam().table) engine::WriteTextFile(dir / "Lang.json", GetParam().table);
    engine::SetAssetsDir(dir);
  }
  ~DamagedLang() override {
    engine::SetAssetsDir({});
    fs::remove_all(dir);
  }
  size_t LangLines() const {
    return std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
      return line.find("Lang") != std::string::npos || line.find("language") != std::string::npos;
    });
  }

  const fs::path dir =
      fs::temp_directory_path() /
      ("spinbolt-damaged-lang-" + std::to_string(::getpid()) + "-" + GetParam().scenario);
  testing_world::LogCapture log;
};

TEST_P(DamagedLang, TheInterfaceReadsInEnglishAndTheLogSaysSoOnce) {
  const Damage& c = GetParam();
  Build();
  Frame();
  const DataLang& english = BuiltInLangTable();
  ASSERT_EQ(english.Texts.size(), lang->translateList.size());
  for (size_t k = 0; k < english.Texts.size(); ++k) {
    const TranslateObj& entry = lang->translateList[k];
    const DataObject* record = english.Find(entry.name, k);
    ASSERT_TRUE(record) << entry.name;
    EXPECT_EQ(entry.textObj->text, record->Text(Languages().front().column)) << entry.name;
  }
  EXPECT_EQ(TextOf("GiftReadyLabel"), "Free gift!");
  parts.languageDropdown->SetValue(1);  // the table is read again
  parts.languageDropdown->SetValue(0);
  EXPECT_EQ(LangLines(), 1u);
  const auto said = std::find_if(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
    return l.find(c.logged) != std::string::npos;
  });
  EXPECT_NE(said, log.lines.end()) << "the line names what is wrong";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedLang,
    ::testing::Values(Damage{"Missing", nullptr, "cannot read"},
                      Damage{"NotJson", "{\"Texts\": [ broken", "cannot be read (["},
                      Damage{"RecordsNotObjects", "{\"Texts\": [1, 2]}", "not an object"}),
    [](const auto& info) { return std::string(info.param.scenario); });

// A record whose id is no whole number keeps its place and its texts: the
// log says so, once, and not that it was left out.
TEST(LangIds, ARecordWithABadIdIsSaidToKeepItsPlaceOnce) {
  testing_world::LogCapture log;
  const std::string table =
      R"({"Texts": [{"Name": "Odd", "id": 1.5, "eng": "Odd"}, {"Name": "Even", "id": 1}]})";
  for (int read = 0; read < 3; ++read) {
    const auto parsed = engine::FromJson<DataLang>(table);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Texts.at(0).Text("eng"), "Odd");
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("keeps its place"), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.lines[0].find("left out"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace interface_test
