/*
 * Moves, syncs, removes and checks the files of a store, treating its companions as part of it.
 * Companion, temporary and set-aside names are all made by WithSuffix from the store's full name.
 * File errors come back as false, an empty path or a text in `error`, or are ignored where a
 * missing file is as good as a removed one.
 */
#include "engine/desktop/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Besides the log and its index, SQLite can leave a rollback journal when it is not in
// write-ahead-log mode.
constexpr std::string_view kCompanions[] = {kLogSuffix, kIndexSuffix, "-journal"};
constexpr std::string_view kAsideMark = ".damaged-";

// Eight digits, a hyphen and six digits: 15 characters of fixed width, so names made from it sort
// by time.
std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

bool SyncPath(const fs::path& path, int flags, std::string& error) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) {
    error = path.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  // The error text is made before close, which may change errno.
  if (!synced) error = path.string() + ": " + std::strerror(errno);
  ::close(fd);
  return synced;
}

}  // namespace

// Appends to the name itself, where the / operator would add a folder level: "prefs.sqlite" and
// "-wal" give "prefs.sqlite-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

fs::path KeepAside(const fs::path& file, std::string& error) {
  const std::string stamp = std::string(kAsideMark) + UtcTimestamp();
  std::error_code ec;
  fs::path aside = WithSuffix(file, stamp);
  // A second store set aside within the same second gets "-2" after its stamp, the next "-3".
  // Looking at the link itself makes a dangling link count as a taken name.
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
    aside = WithSuffix(file, stamp + "-" + std::to_string(n));
  // A directory cannot be given a second hard link, so it is renamed. This lookup also clears the
  // error that the search for a free name may have left in ec, which the check below would take
  // for a failure.
  if (fs::is_directory(fs::symlink_status(file, ec))) {
    fs::rename(file, aside, ec);
  } else if (::link(file.c_str(), aside.c_str()) != 0) {
    // For file systems that refuse hard links.
    fs::copy_file(file, aside, ec);
  }
  if (ec) {
    error = ec.message();
    return {};
  }
  // The companions go with it: the store that takes its place must not find
  // the damaged file's log beside it.
  for (std::string_view companion : kCompanions) {
    const fs::path from = WithSuffix(file, companion);
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, WithSuffix(aside, companion), ec);
    // A companion that cannot be moved is given up rather than left beside the next store.
    if (ec) fs::remove(from, ec);
  }
  return aside;
}

// Companions of a kept store share its prefix and are left out by their suffix. The order is that
// of the folder listing, and a folder that cannot be read gives an empty list.
std::vector<fs::path> KeptAside(const fs::path& file) {
  std::vector<fs::path> kept;
  std::error_code ec;
  const std::string prefix = file.filename().string() + std::string(kAsideMark);
  for (fs::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    bool companion = false;
    for (std::string_view suffix : kCompanions) companion = companion || name.ends_with(suffix);
    if (name.starts_with(prefix) && !companion) kept.push_back(it->path());
  }
  return kept;
}

// The contents of `from` should be synced beforehand, as only the folder is synced here. A false
// result can also come after the rename, when that sync fails.
bool ReplaceWith(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  const fs::path folder = to.parent_path().empty() ? fs::path(".") : to.parent_path();
  return SyncPath(folder, O_RDONLY | O_DIRECTORY, error);
}

bool SyncFile(const fs::path& file, std::string& error) {
  return SyncPath(file, O_RDWR, error);
}

void RemoveWithCompanions(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  for (std::string_view companion : kCompanions) fs::remove(WithSuffix(file, companion), ec);
}

// For "prefs.sqlite" this checks "prefs.sqlite.tmp" and "prefs.sqlite.last-good.tmp". The journal
// is looked for as well, in case it is there without its file.
void RemoveLeftovers(const fs::path& file) {
  for (const fs::path& copy : {file, WithSuffix(file, ".last-good")}) {
    const fs::path temporary = WithSuffix(copy, kTemporarySuffix);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(temporary, ec)) ||
        fs::exists(fs::symlink_status(WithSuffix(temporary, "-journal"), ec))) {
      RemoveWithCompanions(temporary);
    }
  }
}

// AT_EACCESS asks for the effective user, the one that opening a file goes by. A missing path
// gives false.
bool MayWrite(const fs::path& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool MayWriteStore(const fs::path& file) {
  if (!MayWrite(file)) return false;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  // SQLite needs the log and index: either it can make them in the folder, or both must already be
  // there and writable.
  return MayWrite(folder) ||
         (MayWrite(WithSuffix(file, kLogSuffix)) && MayWrite(WithSuffix(file, kIndexSuffix)));
}

std::vector<fs::path> MakeCompanionsWritable(const fs::path& file) {
  std::vector<fs::path> changed;
  struct stat store {};
  if (::stat(file.c_str(), &store) != 0) return changed;
  for (std::string_view suffix : {kLogSuffix, kIndexSuffix}) {
    const fs::path companion = WithSuffix(file, suffix);
    struct stat info {};
    if (::stat(companion.c_str(), &info) != 0 || MayWrite(companion)) continue;
    // Only the owner may change permissions, hence the check. With a store at 0644, a log left at
    // 0444 becomes 0644.
    if (info.st_uid == ::geteuid() && ::chmod(companion.c_str(), store.st_mode & 0777) == 0) {
      changed.push_back(companion);
    }
  }
  return changed;
}

}  // namespace engine
