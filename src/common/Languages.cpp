/*
 * Turns the language table's JSON into a list whose positions are the language indexes, and
 * answers lookups on it. ReadLanguages takes the rows in order through ReadRow and gives up the
 * whole list on one bad row. Languages keeps what it parsed and falls back to the built-in table
 * when the file yields no list. The lookups fetch the list on each call, so an index belongs to
 * the table in use when it was taken.
 */
#include "common/Languages.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "common/BuiltInLang.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

namespace {

using nlohmann::json;

// Leaves `to` as it was when the field is missing or not a string, so a caller can set a default
// first.
bool ReadText(const json& row, const char* field, std::string& to) {
  const auto found = row.find(field);
  if (found == row.end() || !found->is_string()) return false;
  to = found->get<std::string>();
  return true;
}

std::optional<Language> ReadRow(const json& row, size_t index, std::vector<std::string>* faults) {
  const std::string where = "Lang.json: language " + std::to_string(index) + ": ";
  auto fault = [&](const std::string& what) {
    if (faults) faults->push_back(where + what);
    return std::nullopt;
  };
  if (!row.is_object()) return fault("the record is not an object");
  Language language;
  for (auto [field, to] : {std::pair{"code", &language.code}, std::pair{"column", &language.column},
                           std::pair{"name", &language.name}}) {
    if (!ReadText(row, field, *to) || to->empty()) {
      return fault(std::string(field) + " is missing or not a text");
    }
  }
  ReadText(row, "hint", language.hint);
  // A missing or non-string font keeps this default; a string that is neither of the two names is
  // a fault.
  std::string font = "bold";
  ReadText(row, "font", font);
  if (font == "regular") {
    language.font = engine::kFontRegular;
  } else if (font != "bold") {
    return fault("font is " + engine::Log::Quoted(font) + "; it is \"bold\" or \"regular\"");
  }
  if (const auto codes = row.find("devices"); codes != row.end()) {
    if (!codes->is_array()) return fault("devices is not a list of codes");
    for (const auto& code : *codes) {
      if (!code.is_string()) return fault("devices holds " + code.dump() + ", not a code");
      language.deviceCodes.push_back(code.get<std::string>());
    }
  }
  return language;
}

}  // namespace

std::vector<Language> ReadLanguages(std::string_view langJson, std::vector<std::string>* faults) {
  // With exceptions off, unparsable text gives a discarded value, which is not an object and so
  // ends as an empty list.
  const json root = json::parse(langJson, nullptr, false);
  if (!root.is_object()) return {};
  const auto rows = root.find("Languages");
  if (rows == root.end()) return {};
  if (!rows->is_array() || rows->empty()) {
    if (faults) faults->push_back("Lang.json: Languages is not a list of languages");
    return {};
  }
  std::vector<Language> languages;
  for (size_t i = 0; i < rows->size(); ++i) {
    auto language = ReadRow((*rows)[i], i, faults);
    // Skipping only this row would shift the index of the languages after it, so the whole list is
    // dropped.
    if (!language) return {};
    for (const Language& before : languages) {
      if (before.code == language->code || before.column == language->column) {
        if (faults) {
          faults->push_back("Lang.json: language " + std::to_string(i) + ": " +
                            engine::Log::Quoted(language->code) + " repeats a code or column");
        }
        return {};
      }
    }
    languages.push_back(std::move(*language));
  }
  return languages;
}

// Read again only when the file changed (tests swap the assets); replays on
// several threads share what was read.
const std::vector<Language>& Languages() {
  static const std::vector<Language> builtIn = ReadLanguages(BuiltInLangJson(), nullptr);
  struct Read {
    std::filesystem::path file;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    std::vector<Language> languages;
  };
  static std::mutex mutex;
  static std::deque<Read> kept;  // every read stays: what was handed out stays valid
  const std::filesystem::path file = engine::AssetsDir() / "Lang.json";
  std::error_code error;
  const auto written = std::filesystem::last_write_time(file, error);
  // A successful size query would clear the error left by a failed time query, so it runs only
  // after a success.
  const auto size = error ? 0 : std::filesystem::file_size(file, error);
  if (error) return builtIn;
  // Callers use the returned reference after the lock is released. That works because entries are
  // never changed or removed, and push_back on a deque leaves references to its elements valid.
  std::lock_guard lock(mutex);
  if (kept.empty() || kept.back().file != file || kept.back().written != written ||
      kept.back().size != size) {
    std::string unread;  // the language manager says what is wrong with the table
    const auto text = engine::LoadTextResource("Lang", &unread);
    // A table without a usable list is kept as an empty entry, so it is not parsed again until the
    // file changes.
    kept.push_back(
        {file, written, size, text ? ReadLanguages(*text, nullptr) : std::vector<Language>{}});
  }
  return kept.back().languages.empty() ? builtIn : kept.back().languages;
}

int LanguageCount() {
  return static_cast<int>(Languages().size());
}

int LanguageIndexFor(const std::string& deviceCode) {
  const auto& languages = Languages();
  // A language's own code wins over device lists, even those of earlier rows: if row 0 lists "uk"
  // as a device code and row 1 has the code "uk", the answer is 1. One combined loop would give 0.
  for (size_t i = 0; i < languages.size(); ++i) {
    if (languages[i].code == deviceCode) return static_cast<int>(i);
  }
  for (size_t i = 0; i < languages.size(); ++i) {
    for (const auto& code : languages[i].deviceCodes) {
      if (code == deviceCode) return static_cast<int>(i);
    }
  }
  return 0;
}

std::string LanguageCode(int index) {
  const auto& languages = Languages();
  if (languages.empty()) return {};
  const bool known = index >= 0 && index < static_cast<int>(languages.size());
  return languages[known ? static_cast<size_t>(index) : 0].code;
}

std::vector<std::string> LanguageCodes() {
  std::vector<std::string> codes;
  for (const auto& language : Languages()) codes.push_back(language.code);
  return codes;
}
