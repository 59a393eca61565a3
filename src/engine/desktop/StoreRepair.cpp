/*
 * Decides whether a store has to be put back before it is opened, and puts it back. WhyToRepair
 * looks only at which files exist; damage inside a file is found by the caller and arrives as
 * `problem`. RepairStore writes the copy to a temporary file, sets the old store aside, and only
 * then lets the copy or a new store take its place.
 */
#include "engine/desktop/StoreRepair.h"

#include <sys/stat.h>

#include <ctime>
#include <system_error>

#include "engine/desktop/LastGoodCopy.h"
#include "engine/desktop/StoreFiles.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// When a file was last written, in UTC.
std::string TakenAt(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return "at an unknown time";
  std::tm utc{};
  gmtime_r(&info.st_mtime, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

}  // namespace

std::optional<std::string> WhyToRepair(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (fs::exists(status)) {
    // A regular file passes here whatever it contains.
    if (fs::is_regular_file(status)) return std::nullopt;
    return std::string("is no file");
  }
  const LastGoodCopy copy(file);
  const auto kept = KeptAside(file);
  if (!fs::exists(copy.path(), ec) && kept.empty()) return std::nullopt;  // a first start
  std::string why = "is missing";
  if (!kept.empty()) why += ", and a damaged store was set aside as " + kept.back().string();
  return why;
}

// `restored` is set once the copy is written, before it is in place, so it counts only together
// with `done`.
Repair RepairStore(const fs::path& file, const std::string& problem) {
  Repair repair;
  const LastGoodCopy copy(file);
  const fs::path temporary = WithSuffix(file, kTemporarySuffix);
  std::string unusable;
  repair.restored = copy.WriteTo(temporary, unusable);
  repair.copyTaken = TakenAt(copy.path());

  std::error_code ec;
  std::string aside;
  if (fs::exists(fs::symlink_status(file, ec))) {
    const fs::path kept = KeepAside(file, repair.error);
    if (kept.empty()) {
      // The old store stays where it was, and only the prepared copy is thrown away.
      RemoveWithCompanions(temporary);
      repair.error = "it cannot be set aside: " + repair.error;
      return repair;
    }
    aside = "; set aside as " + kept.string();
  }
  Log::Error("Preferences: " + file.string() + " " + problem + aside);
  if (repair.restored) {
    repair.done = ReplaceWith(temporary, file, repair.error);
    if (!repair.done) RemoveWithCompanions(temporary);
    return repair;
  }
  // Nothing to restore: the damaged file goes, and opening makes a new store.
  std::error_code removed;
  // KeepAside leaves a regular file under its old name too, so that name is removed here; a
  // directory has already been moved. If the store was missing, `removed` stays clear and the
  // repair counts as done.
  if (fs::is_regular_file(fs::symlink_status(file, ec))) fs::remove(file, removed);
  Log::Warning("Preferences: " + unusable + "; starting a new store");
  repair.done = !removed;
  if (removed) repair.error = removed.message();
  return repair;
}

}  // namespace engine
