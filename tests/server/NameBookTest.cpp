// Display names from the word lists: in each language, in its order, the
// adjective agreeing with its animal; lists that cannot give that are refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "server/NameBook.h"

namespace {

TEST(NameBookTest, EveryLanguageGivesManyNamesOfTwoWords) {
  const server::NameBook& names = server::NameBook::BuiltIn();
  // The whole list is compared, order included, so adding a language means changing this line too.
  EXPECT_EQ(names.languages(), (std::vector<std::string>{"de", "en", "es", "ru"}));
  std::mt19937_64 random(7);
  for (const std::string& language : names.languages()) {
    EXPECT_GE(names.Count(language), 500u) << language;
    std::set<std::string> drawn;
    // If 500 names were equally likely, 200 draws would give about 165 different ones, so asking
    // for more than 150 leaves room for chance repeats but not for a draw stuck on a few names.
    // The fixed seed keeps the outcome the same from run to run.
    for (int i = 0; i < 200; ++i) {
      const std::string name = names.Draw(language, random);
      // Exactly one space means two words, so an entry in the lists that contains a space itself
      // would fail here.
      EXPECT_EQ(std::count(name.begin(), name.end(), ' '), 1) << name;
      drawn.insert(name);
    }
    EXPECT_GT(drawn.size(), 150u) << language;
  }
  // A language without lists gets English names.
  EXPECT_EQ(names.Count("fr"), names.Count("en"));
}

TEST(NameBookTest, TheAdjectiveAgreesWithTheAnimalInTheLanguagesOrder) {
  // One adjective and one noun per language leave a single possible name, so the seed does not
  // matter. "Eule" is feminine and takes "Flinke", not "Flinker"; nounFirst puts "Nutria" before
  // "Lista".
  const auto names = server::NameBook::FromJson(R"({
    "en": {"nounFirst": false, "adjectives": [{"m": "Swift"}], "nouns": [{"word": "Otter", "gender": "m"}]},
    "de": {"nounFirst": false, "adjectives": [{"m": "Flinker", "f": "Flinke"}],
           "nouns": [{"word": "Eule", "gender": "f"}]},
    "es": {"nounFirst": true, "adjectives": [{"m": "Listo", "f": "Lista"}],
           "nouns": [{"word": "Nutria", "gender": "f"}]}
  })");
  std::mt19937_64 random(1);
  EXPECT_EQ(names.Draw("en", random), "Swift Otter");
  EXPECT_EQ(names.Draw("de", random), "Flinke Eule");
  EXPECT_EQ(names.Draw("es", random), "Nutria Lista");
}

TEST(NameBookTest, ListsThatCannotMakeANameAreRefused) {
  // Each text has one defect: not an object, no English lists to fall back on, no feminine form
  // for a feminine noun, no adjectives, and no nounFirst. The rest of each is kept valid, so that
  // the throw can only come from that defect.
  const char* broken[] = {
      "[]",
      R"({"de": {"nounFirst": false, "adjectives": [{"m": "Kluger"}], "nouns": [{"word": "Otter", "gender": "m"}]}})",
      R"({"en": {"nounFirst": false, "adjectives": [{"m": "Kluger"}], "nouns": [{"word": "Eule", "gender": "f"}]}})",
      R"({"en": {"nounFirst": false, "adjectives": [], "nouns": [{"word": "Otter", "gender": "m"}]}})",
      R"({"en": {"adjectives": [{"m": "Swift"}], "nouns": [{"word": "Otter", "gender": "m"}]}})",
  };
  for (const char* json : broken) {
    EXPECT_THROW(server::NameBook::FromJson(json), std::runtime_error) << json;
  }
}

}  // namespace
