/*
 * Checks number parsing and printing. ParseFiniteNumber must consume the whole text and yield a
 * finite value, or fail without touching its output; ShortestText must give the shortest text that
 * reads back as the same float.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

TEST(ParseFiniteNumberTest, ReadsDecimalsAndRefusesTheRest) {
  const std::pair<const char*, double> good[] = {{"12", 12},    {"-0.5", -0.5}, {".25", 0.25},
                                                 {"1e3", 1000}, {"2E-2", 0.02}, {"0", 0}};
  for (const auto& [text, expected] : good) {
    double value = -1;
    EXPECT_TRUE(ParseFiniteNumber(text, value)) << text;
    EXPECT_DOUBLE_EQ(value, expected) << text;
  }
  for (const char* text :
       {"", "+5", " 5", "5 ", "0x10", "inf", "nan", "1e999", "1.2.3", "5s", "-", "e5", "1,5"}) {
    // A sentinel that none of the refused texts could produce, so a partial write would show.
    double value = 7;
    EXPECT_FALSE(ParseFiniteNumber(text, value)) << text;
    EXPECT_EQ(value, 7) << text << ": a refused text leaves the value alone";
  }
}

TEST(ShortestTextTest, GivesTheShortestTextThatReadsBack) {
  // Plain notation wins when it is no longer than the exponent form: 1500000 and 1.5e+06 both take
  // seven characters.
  const std::pair<float, const char*> cases[] = {
      {200, "200"},     {99.5f, "99.5"},      {0, "0"},         {-3, "-3"}, {0.1f, "0.1"},
      {1e-7f, "1e-07"}, {1500000, "1500000"}, {1e20f, "1e+20"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ShortestText(value), text) << value;
}

// The browser build has no std::to_chars for floats; prices must read alike.
TEST(ShortestTextTest, MatchesTheStandardLibraryOverPrices) {
  // Covers 0 to 10000 in steps of 0.5 and 0 to 200 in steps of 0.01.
  for (int halves = 0; halves <= 20000; ++halves) {
    for (float value : {halves / 2.0f, halves / 100.0f}) {
      char buffer[32];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
      // to_chars writes no terminating zero, so the string is bounded by result.ptr.
      ASSERT_EQ(ShortestText(value), std::string(buffer, result.ptr)) << value;
    }
  }
}

}  // namespace
}  // namespace engine
