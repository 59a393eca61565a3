/*
 * Searches font folders for a file by name and loads font files into memory. The two functions
 * chain: a failed search still gives a path, and reading a path that can't be opened gives an
 * empty vector.
 */
#include "engine/render/FontFiles.h"

#include <cstdlib>
#include <fstream>

namespace engine {

namespace {

constexpr const char* kDebianDejaVu = "/usr/share/fonts/truetype/dejavu";

std::vector<std::string> FontFolders() {
  std::vector<std::string> folders;
  // Order is priority, as the first folder with the file wins: the override, then the user's
  // folders, then the system's.
  if (const char* dir = std::getenv("SPINBOLT_FONT_DIR")) folders.emplace_back(dir);
  if (const char* data = std::getenv("XDG_DATA_HOME"))
    folders.push_back(std::string(data) + "/fonts");
  if (const char* home = std::getenv("HOME")) {
    folders.push_back(std::string(home) + "/.local/share/fonts");
    folders.push_back(std::string(home) + "/.fonts");
  }
  for (const char* dir :
       {kDebianDejaVu, "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
        "/usr/share/fonts/truetype", "/usr/local/share/fonts", "/usr/share/fonts"}) {
    folders.emplace_back(dir);
  }
  return folders;
}

}  // namespace

std::string FindFontFile(const std::string& fileName) {
  for (const std::string& folder : FontFolders()) {
    const std::string path = folder + "/" + fileName;
    if (std::ifstream(path, std::ios::binary)) return path;
  }
  // Reached when no folder has the file, so the path returned may not exist.
  return std::string(kDebianDejaVu) + "/" + fileName;
}

std::vector<uint8_t> ReadFontFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  // Opened at its end, the file's position is its size; failures and empty files both return no
  // bytes.
  const std::streamoff size = file ? std::streamoff(file.tellg()) : -1;
  if (size <= 0) return {};
  std::vector<uint8_t> bytes(size_t(size), 0);
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
  return bytes;
}

}  // namespace engine
