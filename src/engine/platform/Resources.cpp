/*
 * Finds the assets directory, and reads and writes whole text files. LoadTextResource checks the
 * name, joins it to AssetsDir and reads through ReadTextFile. The directory is searched for on
 * first need and then remembered, so a later change of the environment variable goes unnoticed
 * until SetAssetsDir is given an empty path.
 */
#include "engine/platform/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

fs::path& ChosenAssetsDir() {
  static fs::path dir;
  return dir;
}

fs::path SearchAssetsDir() {
  std::vector<fs::path> candidates;
  std::error_code ec;
  if (const char* env = std::getenv("SPINBOLT_ASSETS"); env && *env) {
    if (!fs::is_directory(env, ec)) {
      Log::Warning(std::string("Resources: SPINBOLT_ASSETS is not a directory: ") + env);
    }
    // Added even after the warning; the loop below skips it if it is no directory.
    candidates.emplace_back(env);
  }
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path dir = executable.parent_path();
    candidates.push_back(dir / "assets");
    candidates.push_back(dir / ".." / "share" / "spinbolt" / "assets");
  }
  // Added unconditionally, so candidates.back() below has an element to return.
  candidates.emplace_back(SPINBOLT_SOURCE_ASSETS);
  for (const fs::path& candidate : candidates) {
    if (fs::is_directory(candidate, ec)) return candidate.lexically_normal();
  }
  Log::Error("Resources: no assets directory found; set SPINBOLT_ASSETS");
  return candidates.back();
}

}  // namespace

void SetAssetsDir(const fs::path& dir) {
  ChosenAssetsDir() = dir;
}

const fs::path& AssetsDir() {
  fs::path& dir = ChosenAssetsDir();
  if (dir.empty()) dir = SearchAssetsDir();
  return dir;
}

bool IsValidResourceName(std::string_view name) {
  // The explicit length 3 keeps the NUL in the set. Any ".." is refused, even within "a..b".
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::string> LoadTextResource(std::string_view name, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) {
      *error = why;
    } else {
      Log::Error("Resources: " + why);
    }
    return std::nullopt;
  };
  if (!IsValidResourceName(name)) {
    return fail("refused resource name '" + std::string(name) + "': it must be a plain file name");
  }
  fs::path file = AssetsDir() / std::string(name);
  // "settings" becomes "settings.json", while "level.1" stays as it is because ".1" counts as an
  // extension.
  if (!file.has_extension()) file += ".json";
  auto text = ReadTextFile(file);
  if (!text) return fail("cannot read " + file.string());
  return text;
}

std::optional<std::string> ReadTextFile(const fs::path& file) {
  std::error_code ec;
  // Keeps directories out; an empty regular file gives an empty string, not nullopt.
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

bool WriteTextFile(const fs::path& file, std::string_view text) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  // Placed beside the target so that the rename stays within one directory; the process id keeps
  // two processes from sharing a temporary file.
  fs::path temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a write that fails only then is still caught before the
    // rename.
    out.close();
    if (!out) {
      Log::Error("Resources: cannot write " + file.string());
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    // The message must be built before remove reuses ec.
    Log::Error("Resources: cannot write " + file.string() + ": " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace engine
