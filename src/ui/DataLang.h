#pragma once
// The language table: one record per translated text, found by its Name (a
// table whose records have no names is matched by position, as it once was).
// A record holds one text per language, under the language's column
// ("eng", "geu", "esp", "ru", ... as common/Languages.h lists them).
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DataObject {
  std::string Name = "Add name";
  int32_t id = 0;
  std::map<std::string, std::string, std::less<>> texts;  // by column

  // The text under `column`, or empty when the record has none.
  const std::string& Text(std::string_view column) const;
};
// Every field besides Name and id is a column and must be a text. An id that
// is not a whole number within range is not read, with a log line; the record
// keeps its place.
void from_json(const nlohmann::json& json, DataObject& record);
void to_json(nlohmann::json& json, const DataObject& record);

struct DataLang {
  std::vector<DataObject> Texts;

  // The record named `name`; a table of unnamed records by `position`.
  const DataObject* Find(const std::string& name, size_t position) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DataLang, Texts)

// The "Lang" resource as a table, or nothing when it is missing or cannot be
// read. What is wrong with it is logged once, however often it is read (the
// language manager reads it at every change of language).
std::optional<DataLang> ReadLangTable();
// The table as it was when the game was built: what the interface starts
// with when the resource cannot be read.
const DataLang& BuiltInLangTable();
