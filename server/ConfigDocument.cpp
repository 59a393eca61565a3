/*
 * Keeps the last valid text of a JSON file in memory and rereads the file only when its
 * modification time has changed; a mutex guards both time and text, so several threads may ask at
 * once.
 */
#include "server/ConfigDocument.h"

#include <fstream>
#include <sstream>

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"

namespace server {

ConfigDocument::ConfigDocument(std::filesystem::path file) : file_(std::move(file)) {
  if (!file_.empty() && !Text()) {
    engine::Log::Warning("configuration: " + file_.string() + " holds no JSON object yet");
  }
}

std::optional<std::string> ConfigDocument::Text() {
  if (file_.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(file_, error);
  if (error || modified == readAt_) return good_;
  // Noted before parsing, so a broken file is read and logged once, not at each call.
  readAt_ = modified;
  std::ifstream in(file_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const auto document = engine::ParseJson(text.str());
  if (document && document->is_object()) {
    good_ = engine::DumpJson(*document);
  } else {
    engine::Log::Warning("configuration: " + file_.string() +
                         " is not a JSON object; the last good document stays in force");
  }
  return good_;
}

}  // namespace server
