#pragma once
// What every harness shares: the input as text, and a quiet process (no log
// on standard error, preferences in memory, no network).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

inline void QuietOnce() {
  static const bool done = [] {
    engine::Log::SetEchoToStderr(false);
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Platform::http().SetOffline(true);
    return true;
  }();
  (void)done;
}

}  // namespace fuzz
