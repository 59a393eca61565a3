#pragma once
// The language table: record k holds the four texts of translated element k.
#include <nlohmann/json.hpp>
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
// An id that is not a whole number within range is left out with a log line;
// the record keeps its place, since the table is matched by position.
void from_json(const nlohmann::json& json, DataObject& record);
void to_json(nlohmann::json& json, const DataObject& record);

struct DataLang {
  std::vector<DataObject> Texts;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DataLang, Texts)
