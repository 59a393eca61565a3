#pragma once
// Where the text code finds font files: $SPINBOLT_FONT_DIR, then the user's
// and the system's font folders (where fonts-dejavu-core puts DejaVu Sans).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The first folder holding `fileName`, joined with it; when none does, the
// path in Debian's DejaVu folder (so that the log names where it was looked for).
std::string FindFontFile(const std::string& fileName);

// The bytes of a file; empty when it cannot be read.
std::vector<uint8_t> ReadFontFile(const std::string& path);

}  // namespace engine
