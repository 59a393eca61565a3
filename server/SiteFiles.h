#pragma once
// The browser build's page, served from its folder (flat: the build puts
// every file side by side). Each file is read when first asked for and again
// when it changes on disk, kept with its type, a tag of its content for
// revalidation and, where it pays, a gzipped copy. Only plain names are
// served: nothing outside the folder can be asked for.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace server {

class SiteFiles {
 public:
  struct File {
    std::string body;
    std::string gzipped;  // empty when the type is not worth it (or the server compresses it)
    std::string type;
    std::string etag;
    std::filesystem::file_time_type modified;
    uintmax_t size = 0;
  };

  explicit SiteFiles(std::filesystem::path folder);

  // The file named `name`, or nothing when there is none (or the name is not a plain one).
  std::shared_ptr<const File> Get(std::string_view name);

  // The page's build.json as this server serves it: marked, so that the
  // page points the game at this server.
  static std::string MarkedBuildJson(std::string_view text);

 private:
  std::shared_ptr<const File> Load(const std::string& name, const std::filesystem::path& path,
                                   std::filesystem::file_time_type modified, uintmax_t size);

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const File>, std::less<>> files_;
};

}  // namespace server
