#pragma once
// FNV-1a, a quick 64-bit hash of bytes: it tells versions and looks apart; it
// guards nothing.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

class Fnv1a {
 public:
  Fnv1a& AddByte(unsigned char b) {
    hash_ = (hash_ ^ b) * 1099511628211ull;
    return *this;
  }
  Fnv1a& AddBytes(std::string_view bytes) {
    for (unsigned char b : bytes) AddByte(b);
    return *this;
  }
  // The bytes of a plain value, as they lie in memory.
  template <class T>
  Fnv1a& Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) AddByte(b);
    return *this;
  }
  // A text with its length, so that texts in a row cannot run together.
  Fnv1a& Add(std::string_view text) { return Add(text.size()).AddBytes(text); }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine
