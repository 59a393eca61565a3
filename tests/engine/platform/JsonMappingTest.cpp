/*
 * Checks the mapping between JSON text and a plain record, in both directions. FromJson and
 * ParseJson report bad text through an empty result and an optional message rather than by
 * throwing, and ToJson writes compact text that FromJson reads back. Offer is the sample record
 * for the mapping tests, while the last two tests look at the parser alone.
 */
#include "engine/platform/JsonMapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The defaults for price and name differ from zero and empty, so a key that fell back to the
// record's default can be told from one that was merely zeroed.
struct Offer {
  int price = 10;
  std::string name = "bolt";
  std::vector<int> levels;
  bool unlocked = false;
  bool operator==(const Offer&) const = default;
};
// Stands in Offer's own namespace because the library finds the generated functions by
// argument-dependent lookup. The field names become the keys, and a missing key takes its value
// from a default-made Offer.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Offer, price, name, levels, unlocked)

TEST(JsonMappingTest, MapsGoodTextToTheRecord) {
  std::string error;
  const auto offer = FromJson<Offer>(
      R"({"price": 250, "name": "Gold", "levels": [1, 2, 3], "unlocked": true, "extra": {}})",
      &error);
  ASSERT_TRUE(offer) << error;
  EXPECT_EQ(*offer, (Offer{250, "Gold", {1, 2, 3}, true}));
}

TEST(JsonMappingTest, MissingKeysKeepTheRecordsDefaults) {
  const auto offer = FromJson<Offer>(R"({"name": "Silver"})");
  ASSERT_TRUE(offer);
  EXPECT_EQ(*offer, (Offer{10, "Silver", {}, false}));
  EXPECT_EQ(FromJson<Offer>("{}"), Offer{});
}

TEST(JsonMappingTest, BadTextFailsWithAMessage) {
  struct Case {
    const char* text;
    const char* errorPart;
  };
  // The expected parts are nlohmann's exception names: parse_error for text that is no JSON,
  // type_error for good JSON of the wrong kind. A number is not taken for a bool, so 1 fails for
  // "unlocked".
  const Case cases[] = {
      {R"({"price": 3)", "parse_error"},
      {"", "parse_error"},
      {R"({"price": 3} trailing)", "parse_error"},
      {R"({"price": "ten"})", "type_error"},
      {R"({"levels": [1, "two"]})", "type_error"},
      {R"({"unlocked": 1})", "type_error"},
      {"[1, 2]", "type_error"},
      {"42", "type_error"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(FromJson<Offer>(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(JsonMappingTest, RoundTripsThroughCompactText) {
  const Offer offer{99, "Ünïcode \"quoted\"", {4, 5}, true};
  const std::string text = ToJson(offer);
  // Compact means no line breaks and no space after a colon; the name must not hold ": " itself,
  // or this check would fail on the content.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find(": "), std::string::npos);
  EXPECT_EQ(FromJson<Offer>(text), offer);
}

TEST(JsonMappingTest, InvalidUtf8IsReplacedNotThrown) {
  // The byte 0xFF cannot occur in UTF-8. It comes back as EF BF BD, the encoding of the
  // replacement character U+FFFD.
  const Offer offer{1, std::string("bad \xff byte"), {}, false};
  std::string text;
  ASSERT_NO_THROW(text = ToJson(offer));
  const auto back = FromJson<Offer>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "bad \xEF\xBF\xBD byte");
}

// A document followed by anything but white space is no document, even when
// a NUL byte stands between them.
TEST(JsonMappingTest, OnlyTheWholeTextIsADocument) {
  using namespace std::string_literals;
  EXPECT_TRUE(ParseJson("{\"a\": 1} \n\t\r "));
  // The s suffix keeps the length of each literal; as plain C strings the first two would end at
  // the NUL and look like good documents.
  for (const std::string& text :
       {"{\"a\": 1}\0\xff\xfe junk"s, "{\"a\": 1}\0"s, "{} {}"s, "[1] ]"s}) {
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error)) << testing::PrintToString(text);
    EXPECT_FALSE(error.empty());
  }
}

TEST(JsonMappingTest, ParseJsonNeverThrows) {
  std::string error;
  EXPECT_FALSE(ParseJson("{\"a\":", &error));
  EXPECT_FALSE(error.empty());
  // Without an error pointer a failure must still come back as an empty result.
  EXPECT_FALSE(ParseJson("nul"));
  const auto json = ParseJson(R"({"a": [1, null]})");
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["a"][0], 1);
}

}  // namespace
}  // namespace engine
