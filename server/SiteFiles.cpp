/*
 * Looks up a page file by name and keeps it in memory with its type, tag and gzipped copy. Get
 * compares the file's time and size on disk with the kept entry and calls Load only when there is
 * none or they differ. Loading runs outside the mutex, so a slow read or compression does not hold
 * up other requests; two threads may then load the same file, and the later entry stays. Entries
 * are shared and const, so a replaced one lives on while a caller still holds it.
 */
#include "server/SiteFiles.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "server/Secrets.h"

namespace server {

namespace {

struct Type {
  const char* extension;
  const char* type;
  bool gzip;  // text/... types are compressed by the HTTP library itself
};

// Types with a parameter are left alone by the HTTP library's own
// compression, so the copy gzipped once here is what goes out.
constexpr Type kTypes[] = {
    {".html", "text/html; charset=utf-8", false},
    {".js", "application/javascript; charset=utf-8", true},
    {".json", "application/json; charset=utf-8", true},
    {".webmanifest", "application/manifest+json; charset=utf-8", true},
    {".wasm", "application/wasm", true},
    {".data", "application/octet-stream", true},
    {".png", "image/png", false},
    {".txt", "text/plain; charset=utf-8", false},
};

// Slashes, backslashes and a leading dot are refused, so ".." and "a/b" fail while "app.v2.js"
// passes.
bool PlainName(std::string_view name) {
  return !name.empty() && name.size() <= 100 && name.front() != '.' &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_' || c == '-';
         });
}

std::string Gzipped(const std::string& body) {
  z_stream stream{};
  // Adding 16 to the 15 window bits makes zlib write a gzip header and trailer instead of its own
  // format.
  if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound gives the largest size the result can have, so a single deflate call with
  // Z_FINISH is enough.
  std::string packed(deflateBound(&stream, body.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  // An empty result means there is no gzipped copy: the packing failed or saved nothing.
  return done && packed.size() < body.size() ? packed : std::string();
}

}  // namespace

SiteFiles::SiteFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::string SiteFiles::MarkedBuildJson(std::string_view text) {
  auto build = engine::ParseJson(text);
  // Text that is not a JSON object is served unchanged.
  if (!build || !build->is_object()) return std::string(text);
  (*build)["server"] = true;
  return engine::DumpJson(*build);
}

std::shared_ptr<const SiteFiles::File> SiteFiles::Get(std::string_view name) {
  if (!PlainName(name)) return nullptr;
  const std::filesystem::path path = folder_ / name;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::is_regular_file(status)) return nullptr;
  const auto modified = std::filesystem::last_write_time(path, error);
  const auto size = std::filesystem::file_size(path, error);
  if (error) return nullptr;
  {
    std::lock_guard lock(mutex_);
    const auto kept = files_.find(name);
    if (kept != files_.end() && kept->second->modified == modified && kept->second->size == size) {
      return kept->second;
    }
  }
  auto file = Load(std::string(name), path, modified, size);
  if (!file) return nullptr;
  std::lock_guard lock(mutex_);
  files_[std::string(name)] = file;
  return file;
}

std::shared_ptr<const SiteFiles::File> SiteFiles::Load(const std::string& name,
                                                       const std::filesystem::path& path,
                                                       std::filesystem::file_time_type modified,
                                                       uintmax_t size) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  if (!in) {
    engine::Log::Warning("site: cannot read " + name);
    return nullptr;
  }
  auto file = std::make_shared<File>();
  file->body = read.str();
  // The mark goes in before the gzipped copy and the tag are made, so both match the body that is
  // sent.
  if (name == "build.json") file->body = MarkedBuildJson(file->body);
  file->modified = modified;
  // This is the size on disk, not of the body: marking can change the length of build.json, and
  // comparing that length would reload the file on each request.
  file->size = size;
  const std::string extension = path.extension().string();
  const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                 [&](const Type& t) { return extension == t.extension; });
  file->type = type != std::end(kTypes) ? type->type : "application/octet-stream";
  if (type != std::end(kTypes) && type->gzip) file->gzipped = Gzipped(file->body);
  // The tag is weak because the same one goes out with the plain and the gzipped form; 24 hex
  // digits are 12 bytes of the hash.
  file->etag = "W/\"" + Sha256Hex(file->body).substr(0, 24) + "\"";
  return file;
}

}  // namespace server
