#include "ui/DataLang.h"

#include <set>
#include <stdexcept>

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "ui/BuiltInLang.h"

namespace {

// Each problem of the table once; a table read over and over with ever new
// problems (a fuzzer's) keeps only the last few in mind.
void WarnOnce(const std::string& line) {
  static std::set<std::string> said;
  if (said.size() > 64) said.clear();
  if (said.insert(line).second) engine::Log::Warning(line);
}

}  // namespace

void from_json(const nlohmann::json& json, DataObject& record) {
  if (!json.is_object()) throw std::invalid_argument("a text record is not an object");
  for (auto [key, field] : {std::pair{"Name", &record.Name}, std::pair{"eng", &record.eng},
                            std::pair{"geu", &record.geu}, std::pair{"esp", &record.esp},
                            std::pair{"ru", &record.ru}}) {
    if (const auto found = json.find(key); found != json.end()) found->get_to(*field);
  }
  const auto id = json.find("id");
  if (id == json.end()) return;
  if (const auto number = engine::WholeNumber(*id)) {
    record.id = *number;
  } else {
    WarnOnce("Lang: the record " + engine::Log::Quoted(record.Name) + " has the id " +
             engine::Log::Quoted(id->dump()) +
             ", not a whole number; the id is not read and the record keeps its place");
  }
}

void to_json(nlohmann::json& json, const DataObject& record) {
  json = {{"Name", record.Name}, {"id", record.id},   {"eng", record.eng},
          {"geu", record.geu},   {"esp", record.esp}, {"ru", record.ru}};
}

std::optional<DataLang> ReadLangTable() {
  static constexpr const char* kFallback = "; the interface keeps the English it was built with";
  std::string error;
  const auto text = engine::LoadTextResource("Lang", &error);
  if (!text) {
    WarnOnce("Lang: " + error + kFallback);
    return std::nullopt;
  }
  auto table = engine::FromJson<DataLang>(*text, &error);
  if (!table) WarnOnce("Lang: the table cannot be read (" + error + ")" + kFallback);
  return table;
}

const DataLang& BuiltInLangTable() {
  static const DataLang table = engine::FromJson<DataLang>(BuiltInLangJson()).value_or(DataLang{});
  return table;
}
