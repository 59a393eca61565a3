#pragma once
// Keeps sprites made for a key for the life of the process, so that the
// same picture is drawn once however often it is asked for. Thread-safe.
#include <map>
#include <mutex>
#include <string>

#include "scene/art/ArtKit.h"

namespace art {

class SpriteCache {
 public:
  template <class Make>
  SpritePtr Get(const std::string& key, const Make& make) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    }
    SpritePtr made = make();  // drawn outside the lock; a rare race draws twice, keeps one
    std::lock_guard<std::mutex> lock(mutex_);
    return sprites_.emplace(key, std::move(made)).first->second;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, SpritePtr> sprites_;
};

// A key made of a name and numbers.
std::string CacheKey(const char* name, std::initializer_list<float> values);
std::string CacheKey(const char* name, std::initializer_list<float> values,
                     std::initializer_list<Color> colors);

}  // namespace art
