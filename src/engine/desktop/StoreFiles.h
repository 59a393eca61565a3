#pragma once
// The files of one SQLite store: the file itself and the write-ahead log and
// its index beside it, which belong to it and must move or go with it; and
// the temporary files a copy is made in before it is renamed into place.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kLogSuffix = "-wal";
inline constexpr std::string_view kIndexSuffix = "-shm";
inline constexpr std::string_view kTemporarySuffix = ".tmp";

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

// Keeps a damaged store as "<name>.damaged-<UTC time>": the file stays in
// place (a second name for it, or a copy) until something replaces it, and
// its companions move with the kept one. A directory in the store's place is
// moved. The path it was kept at, or empty (with the reason in `error`).
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string& error);
// The stores kept aside so far.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& file);

// Renames `from` over `to` and syncs the folder, so that the new name
// survives a power cut; false with the reason when it cannot.
bool ReplaceWith(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::string& error);
// Syncs a file's contents to the disk.
bool SyncFile(const std::filesystem::path& file, std::string& error);

// Removes the file and its companions, if there are any.
void RemoveWithCompanions(const std::filesystem::path& file);
// Removes the temporary files a killed copy of the store or of its last good
// copy left behind.
void RemoveLeftovers(const std::filesystem::path& file);

// Whether this process may write to the path (an existing file or folder).
bool MayWrite(const std::filesystem::path& path);
// Whether a store that could not be written may be written now: the file,
// and its folder or both of its companions.
bool MayWriteStore(const std::filesystem::path& file);
// Gives the companions of a store this process owns the file's own
// permissions when they do not let it write, as a read-only start of an
// earlier build left them; the companions it changed.
std::vector<std::filesystem::path> MakeCompanionsWritable(const std::filesystem::path& file);

}  // namespace engine
