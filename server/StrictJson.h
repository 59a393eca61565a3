#pragma once
// A request's body read strictly: one JSON object, valid UTF-8, each key
// once and known to the route, each field of its one type and range. The
// first fault found is kept as the reason the request is refused; the
// getters after it answer defaults, so a route reads every field and then
// asks ok() once.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class StrictJson {
 public:
  StrictJson(std::string_view text, std::initializer_list<std::string_view> knownKeys);

  bool ok() const { return reason_.empty(); }
  const std::string& reason() const { return reason_; }

  // Lower-case hex of exactly `bytes` bytes; required.
  std::string Hex(const char* key, size_t bytes);
  // A whole number from `low` to `high`; required.
  int Whole(const char* key, int low, int high);
  // A string of at most `maxBytes` bytes; empty when absent.
  std::string Text(const char* key, size_t maxBytes);
  // One of `choices`; `otherwise` when absent.
  std::string OneOf(const char* key, const std::vector<std::string>& choices,
                    std::string_view otherwise);

 private:
  const nlohmann::json* Field(const char* key, bool required);
  void Refuse(std::string reason);

  nlohmann::json document_;
  std::string reason_;
};

}  // namespace server
