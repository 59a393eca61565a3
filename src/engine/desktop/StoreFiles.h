#pragma once
// The files of one SQLite store: the file itself and the write-ahead log and
// its index beside it, which belong to it and must move or go with it.
#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

// Moves the store out of the way as "<name>.damaged-<UTC time>"; the path it
// went to, or empty (with the reason in `error`) when it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error);

// Removes the file and its companions, if there are any.
void RemoveWithCompanions(const std::filesystem::path& file);

}  // namespace engine
