/*
 * Moves a damaged store out of the way, or deletes a store, together with the side files SQLite
 * keeps next to it. SetAside and RemoveWithCompanions both reach those files through kCompanions
 * and WithSuffix.
 */
#include "engine/desktop/StoreFiles.h"

#include <ctime>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  // Added to the whole name, extension included: "prefs.sqlite" with "-wal" gives
  // "prefs.sqlite-wal".
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

fs::path SetAside(const fs::path& file, std::string& error) {
  const std::string stamp = ".damaged-" + UtcTimestamp();
  std::error_code ec;
  fs::path aside = WithSuffix(file, stamp);
  // The stamp counts whole seconds, so a second file set aside within the same one gets "-2", the
  // next "-3".
  for (int n = 2; fs::exists(aside, ec); ++n)
    aside = WithSuffix(file, stamp + "-" + std::to_string(n));
  // The companions go first: a store killed half-way through must not find
  // the damaged file's log beside a fresh file.
  for (std::string_view companion : kCompanions) {
    const fs::path from = WithSuffix(file, companion);
    if (!fs::exists(from, ec)) continue;
    // The companion keeps its suffix behind the new name, so SQLite still finds the log beside the
    // file set aside.
    fs::rename(from, WithSuffix(aside, companion), ec);
    if (ec) fs::remove(from, ec);
  }
  fs::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  return aside;
}

void RemoveWithCompanions(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  for (std::string_view companion : kCompanions) fs::remove(WithSuffix(file, companion), ec);
}

}  // namespace engine
