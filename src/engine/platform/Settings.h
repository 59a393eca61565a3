#pragma once
// The game's identifiers and addresses (advertising ids, configuration host,
// privacy policy address, package id, leaderboard id), read from the flat
// JSON object in assets/settings.json and overridden from the command line.
// Values are never logged, only keys.
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Keys named like credentials ("..._secret", "..._token", "..._password")
// must never be shown anywhere, not even on a debug screen.
bool IsSecretKey(std::string_view key);

class Settings {
 public:
  // Loads the text resource "settings"; a missing or damaged one is logged
  // and leaves the settings empty, so every Get answers its default.
  static Settings LoadResource();
  // Strings are taken as they are, numbers and booleans as their JSON text;
  // other values are skipped with a warning. Returns false for damaged text.
  bool LoadText(std::string_view json, std::string_view origin);

  bool Has(std::string_view key) const;
  std::string Get(std::string_view key, std::string_view def = {}) const;
  void Override(const std::string& key, std::string value);

  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
