#include "engine/desktop/DataDir.h"

#include <cstdlib>

namespace engine {

std::filesystem::path DefaultDataDir() {
  namespace fs = std::filesystem;
  // Relative values of the XDG variables are to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "spinbolt";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "spinbolt";
  return fs::path("spinbolt-data");
}

}  // namespace engine
