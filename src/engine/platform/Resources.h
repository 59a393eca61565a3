#pragma once
// Text resources: data files read at run time from the assets directory.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Chooses the assets directory; an empty path goes back to the default search:
// $SPINBOLT_ASSETS, <executable's dir>/assets,
// <executable's dir>/../share/spinbolt/assets, then the source tree's assets.
void SetAssetsDir(const std::filesystem::path& dir);
const std::filesystem::path& AssetsDir();

// A resource name is one plain file name: no separators, no "..".
bool IsValidResourceName(std::string_view name);

// Reads "<assets>/<name>.json", or "<assets>/<name>" when the name has an
// extension. A bad name or a missing file gives nullopt and is logged, or,
// when `error` is given, described there instead.
std::optional<std::string> LoadTextResource(std::string_view name, std::string* error = nullptr);

std::optional<std::string> ReadTextFile(const std::filesystem::path& file);
// Writes through a temporary file and a rename, so a reader never sees half a
// file; creates missing parent directories. Failures are logged.
bool WriteTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
