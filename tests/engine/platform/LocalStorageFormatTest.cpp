/*
 * Checks how preferences are written as single strings for browser storage and read back. A prefix
 * marks the kind of value, "i:" for a number and "s:" for a text, and the rest is the value
 * itself. Reading one entry gives nothing if it is malformed; reading a whole JSON object skips
 * such entries and keeps the others.
 */
#include "engine/platform/LocalStorageFormat.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

constexpr int kHighest = std::numeric_limits<int>::max();
constexpr int kLowest = std::numeric_limits<int>::min();

// The browser reads what another hand stored as the desktop reads its
// cells: a fraction cut toward zero, a number beyond int held at its end.
TEST(LocalStorageFormatTest, StoredEntriesReadByTheRuleOfEveryTarget) {
  testing::LogRecorder log;
  struct Case {
    const char* entry;
    std::optional<PreferenceValue> read;
  };
  // Only the first prefix is cut, so "s:i:7" is the text "i:7". Numbers too large even for a
  // double, such as 1e309, still end at the int limit, and 1e-400 becomes 0. Blanks, hex, "nan",
  // "inf" and an unfinished exponent make the entry unreadable.
  const Case cases[] = {
      {"i:7", 7},
      {"i:-2147483648", kLowest},
      {"i:99999999999", kHighest},
      {"i:-99999999999", kLowest},
      {"i:1e309", kHighest},
      {"i:-1e309", kLowest},
      {"i:12.9", 12},
      {"i:-0.5", 0},
      {"i:1e-400", 0},
      {"s:", std::string()},
      {"s:i:7", std::string("i:7")},
      {"i:", std::nullopt},
      {"i:abc", std::nullopt},
      {"i:0x10", std::nullopt},
      {"i: 5", std::nullopt},
      {"i:5 ", std::nullopt},
      {"i:nan", std::nullopt},
      {"i:inf", std::nullopt},
      {"i:5e", std::nullopt},
      {"7", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeStoredEntry("CoinsPlayer", c.entry), c.read) << c.entry;
  // Holding a number at its limit is not silent: the warning names the key, the stored number and
  // the value used.
  EXPECT_TRUE(
      log.Contains(LogKind::Warning, "\"CoinsPlayer\" holds 99999999999; read as 2147483647"));
}

TEST(LocalStorageFormatTest, EveryValueRoundTrips) {
  for (const PreferenceValue& value :
       {PreferenceValue(0), PreferenceValue(kLowest), PreferenceValue(kHighest),
        PreferenceValue(std::string()), PreferenceValue(std::string("Zoë: \"i:3\""))}) {
    EXPECT_EQ(DecodeStoredEntry("k", EncodeStoredEntry(value)), value);
  }
}

TEST(LocalStorageFormatTest, EntriesThatCannotBeReadAreLeftOut) {
  testing::LogRecorder log;
  // Two of the four entries survive: "i:two" has no number after its prefix, and 5 is a JSON
  // number where an entry must be a string.
  const auto values = DecodeStoredEntries(
      R"({"CoinsPlayer":"i:99999999999","CurrLanguage":"i:two","config":"s:{}","first":5})");
  ASSERT_TRUE(values);
  const std::vector<std::pair<std::string, PreferenceValue>> expected = {
      {"CoinsPlayer", kHighest}, {"config", std::string("{}")}};
  EXPECT_EQ(*values, expected);
  EXPECT_TRUE(log.AnyContains("\"CurrLanguage\" is neither a number nor a text"));
  // Text that is not one whole JSON object gives no result at all, which a caller can tell from an
  // object with no entries.
  for (const char* broken : {"", "[]", "{\"a\":\"s:x\"} tail", "null"})
    EXPECT_FALSE(DecodeStoredEntries(broken)) << broken;
}

}  // namespace
}  // namespace engine
