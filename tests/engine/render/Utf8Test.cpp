#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

namespace engine {
namespace {

TEST(Utf8Test, DecodesCodePointsAndReadsMalformedBytesAsReplacements) {
  struct Case {
    std::string_view bytes;
    std::vector<char32_t> expected;
  };
  const char32_t bad = kReplacementCharacter;
  const Case cases[] = {
      {"Ab", {U'A', U'b'}},
      {"Grüße", {U'G', U'r', U'ü', U'ß', U'e'}},
      {"Ёж", {U'Ё', U'ж'}},
      {"€\xF0\x9F\x8E\xAF", {U'€', char32_t(0x1F3AF)}},
      {"\x80z", {bad, U'z'}},                      // a stray continuation byte
      {"a\xD0", {U'a', bad}},                      // cut off at the end
      {"\xE2\x82z", {bad, bad, U'z'}},             // cut off before the next character
      {"\xC0\xAF", {bad, bad}},                    // an overlong '/'
      {"\xED\xA0\x80", {bad, bad, bad}},           // a surrogate half
      {"\xF4\x90\x80\x80", {bad, bad, bad, bad}},  // past U+10FFFF
      {"\xFF", {bad}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    std::vector<char32_t> decoded;
    for (size_t pos = 0; pos < c.bytes.size();) decoded.push_back(DecodeUtf8(c.bytes, pos));
    EXPECT_EQ(decoded, c.expected);
  }
}

}  // namespace
}  // namespace engine
