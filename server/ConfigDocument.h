#pragma once
// The remote configuration the game fetches at every start, from a file the
// operator edits while the server runs: read again when it changes, and
// served only while it holds a JSON object (a file broken by an edit leaves
// the last good document in force, and the log says so).
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace server {

class ConfigDocument {
 public:
  // An empty path: there is no document.
  explicit ConfigDocument(std::filesystem::path file);

  // The document's text, or nothing when there has never been a good one.
  std::optional<std::string> Text();

 private:
  std::filesystem::path file_;
  std::mutex mutex_;
  std::optional<std::filesystem::file_time_type> readAt_;  // of the last reading
  std::optional<std::string> good_;
};

}  // namespace server
