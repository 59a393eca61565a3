#pragma once
// Random public ids and secret tokens, and the one-way hash under which a
// token is kept: the store never holds a token, so a copy of the store signs
// nobody in.
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

inline constexpr size_t kPlayerIdBytes = 12;
inline constexpr size_t kTokenBytes = 32;

// `bytes` random bytes from the system's cryptographic source, as lower-case hex.
std::string RandomHex(size_t bytes);
// SHA-256 of `text`, as lower-case hex.
std::string Sha256Hex(std::string_view text);
// Lower-case hex of exactly `bytes` bytes.
bool IsHex(std::string_view text, size_t bytes);

}  // namespace server
