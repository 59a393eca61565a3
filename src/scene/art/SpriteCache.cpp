/*
 * Joins a name, numbers and colours into one text key, in the order given, for finding sprites in
 * the cache.
 */
#include "scene/art/SpriteCache.h"

#include <cstdio>

namespace art {

std::string CacheKey(const char* name, std::initializer_list<float> values) {
  return CacheKey(name, values, {});
}

std::string CacheKey(const char* name, std::initializer_list<float> values,
                     std::initializer_list<Color> colors) {
  std::string key = name;
  char buffer[48];
  for (float v : values) {
    // Two decimals only: 1.001 and 1.004 both give :1.00 and so the same key.
    std::snprintf(buffer, sizeof buffer, ":%.2f", v);
    key += buffer;
  }
  for (Color c : colors) {
    std::snprintf(buffer, sizeof buffer, ":%02x%02x%02x%02x", engine::ToByte(c.r),
                  engine::ToByte(c.g), engine::ToByte(c.b), engine::ToByte(c.a));
    key += buffer;
  }
  return key;
}

}  // namespace art
