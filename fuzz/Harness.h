#pragma once
// What every harness shares: the input as text, and a quiet process (no log
// on standard error, preferences in memory, no network).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "scene/art/ArtKit.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

inline void QuietOnce() {
  static const bool done = [] {
    engine::Log::SetEchoToStderr(false);
    // Nothing is drawn here: art is painted only where a picture is needed.
    art::NeverPaintAhead();
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Platform::http().SetOffline(true);
    return true;
  }();
  (void)done;
}

// While it lives, a log line with a control byte (a raw value from outside,
// an escape sequence for a terminal) stops the harness.
class TrapOnRawLogBytes {
 public:
  TrapOnRawLogBytes() {
    engine::Log::SetReceiver([](const std::string& text, const std::string&, engine::LogKind) {
      for (const char c : text) {
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') __builtin_trap();
      }
    });
  }
  ~TrapOnRawLogBytes() { engine::Log::SetReceiver({}); }
  TrapOnRawLogBytes(const TrapOnRawLogBytes&) = delete;
  TrapOnRawLogBytes& operator=(const TrapOnRawLogBytes&) = delete;
};

}  // namespace fuzz
