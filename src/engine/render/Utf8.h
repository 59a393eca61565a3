#pragma once
// UTF-8 as the text code reads it: a malformed sequence is one U+FFFD for its
// first byte, so bad text draws replacement marks and never reads past its end.
#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Byte length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char lead);

// The code point that starts at `pos`; moves `pos` past it. `pos` must be
// inside `text`.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

}  // namespace engine
