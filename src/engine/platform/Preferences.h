#pragma once
// The player's preferences: integers and strings by key, kept in one SQLite
// file. Every change is its own committed transaction, so a value that was set
// survives the process being killed right after. Opening never fails: a
// damaged file is set aside as "<name>.damaged-<time>" and a fresh one made,
// and if even that is impossible the game goes on with an in-memory store.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

inline constexpr std::string_view kPreferencesFileName = "prefs.sqlite";

// $XDG_DATA_HOME/spinbolt, else $HOME/.local/share/spinbolt, else ./spinbolt-data.
std::filesystem::path DefaultDataDir();

class Preferences {
 public:
  using Value = std::variant<int, std::string>;

  static std::unique_ptr<Preferences> Open(const std::filesystem::path& file);
  static std::unique_ptr<Preferences> OpenInMemory();
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool HasKey(std::string_view key) const;
  // A key that is missing or holds the other type reads as the default.
  int GetInt(std::string_view key, int def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every change is already committed; this only lets callers say "flush".
  void Save() {}

  // Every key with its value, ordered by key.
  std::vector<std::pair<std::string, Value>> All() const;

  bool inMemory() const;
  // Empty for an in-memory store.
  const std::filesystem::path& file() const;

 private:
  struct Impl;
  explicit Preferences(std::unique_ptr<Impl> impl);
  static std::unique_ptr<Preferences> Wrap(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
