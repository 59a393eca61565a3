#pragma once
// The language table: record k holds the four texts of translated element k.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct DataObject {
  std::string Name = "Add name";
  int32_t id = 0;
  std::string eng = "Add english";
  std::string geu = "Добавьте немецкий";
  std::string esp = "Добавьте испанский";
  std::string ru = "Добавьте русский";
};
// An id that is not a whole number within range is not read, with a log
// line; the record keeps its place, since the table is matched by position.
void from_json(const nlohmann::json& json, DataObject& record);
void to_json(nlohmann::json& json, const DataObject& record);

struct DataLang {
  std::vector<DataObject> Texts;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DataLang, Texts)

// The "Lang" resource as a table, or nothing when it is missing or cannot be
// read. What is wrong with it is logged once, however often it is read (the
// language manager reads it at every change of language).
std::optional<DataLang> ReadLangTable();
// The table as it was when the game was built: what the interface starts
// with when the resource cannot be read.
const DataLang& BuiltInLangTable();
