// The preferences file as another hand may have left it: cells of every
// type SQLite holds (64-bit integers, fractions, infinities, text, bytes,
// nothing) read through the real storage. Every key comes back as the
// nearest value the game holds, and a value written then reads back.
//
// Input: records of [key byte][type byte][length byte][bytes]; the type
// picks INTEGER (up to 8 bytes), REAL (8 bytes), TEXT, BLOB or NULL.
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>

#include "Harness.h"
#include "engine/desktop/SqliteStorage.h"
#include "engine/desktop/StoreFiles.h"

namespace {

namespace fs = std::filesystem;

const char* const kKeys[] = {
    "CoinsPlayer", "CurrentArrow", "SaveLev", "config", "PlPref_lastGet", "a", ""};

// In memory where there is a file system there: every start syncs the store.
const fs::path& File() {
  static const fs::path file = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path();
    const fs::path dir = base / ("spinbolt-fuzz-cells-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / "prefs.sqlite";
  }();
  return file;
}

int Nearest(double value) {
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Writes the cells; what each key should read as (nothing: missing).
std::map<std::string, std::optional<engine::PreferenceValue>> Spoil(const uint8_t* data,
                                                                    size_t size) {
  std::map<std::string, std::optional<engine::PreferenceValue>> expected;
  sqlite3* db = nullptr;
  sqlite3_open(File().c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)", nullptr, nullptr,
               nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2)", -1, &insert, nullptr);
  for (size_t at = 0; at + 3 <= size;) {
    const std::string key = kKeys[data[at] % std::size(kKeys)];
    const int type = data[at + 1] % 5;
    const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
    const uint8_t* bytes = data + at + 3;
    at += 3 + length;
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<engine::PreferenceValue> read;
    if (type == 0) {
      int64_t value = 0;
      std::memcpy(&value, bytes, std::min<size_t>(length, sizeof value));
      sqlite3_bind_int64(insert, 2, value);
      read = Nearest(static_cast<double>(value));
    } else if (type == 1) {
      double value = 0;
      std::memcpy(&value, bytes, std::min<size_t>(length, sizeof value));
      sqlite3_bind_double(insert, 2, value);
      if (!std::isnan(value)) read = Nearest(value);  // SQLite keeps NaN as NULL
    } else if (type == 2 || type == 3) {
      const std::string text(reinterpret_cast<const char*>(bytes), length);
      if (type == 2) {
        sqlite3_bind_text(insert, 2, text.data(), static_cast<int>(length), SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_blob(insert, 2, text.data(), static_cast<int>(length), SQLITE_TRANSIENT);
      }
      read = text;
    } else {
      sqlite3_bind_null(insert, 2);
    }
    if (sqlite3_step(insert) == SQLITE_DONE) expected[key] = read;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  engine::RemoveWithCompanions(File());
  engine::RemoveWithCompanions(engine::WithSuffix(File(), ".last-good"));
  const auto expected = Spoil(data, size);
  {
    engine::Preferences prefs(engine::SqliteStorage::Open(File()));
    if (prefs.inMemory()) __builtin_trap();
    const auto all = prefs.All();
    const std::map<std::string, engine::PreferenceValue> read(all.begin(), all.end());
    for (const auto& [key, value] : expected) {
      const auto found = read.find(key);
      if (found == read.end() ? value.has_value() : found->second != value) __builtin_trap();
    }
    for (const auto& [key, value] : read) prefs.GetIntWithin(key, 0, 3, 0);
    prefs.SetString("written", "back");
  }
  engine::Preferences again(engine::SqliteStorage::Open(File()));
  if (again.GetString("written") != "back") __builtin_trap();
  return 0;
}
