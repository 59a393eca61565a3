/*
 * Converts a text record between JSON and DataObject. When reading, a missing key leaves the
 * field's current value in place, while a record that is not an object throws.
 */
#include "ui/DataLang.h"

#include <stdexcept>

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"

void from_json(const nlohmann::json& json, DataObject& record) {
  if (!json.is_object()) throw std::invalid_argument("a text record is not an object");
  for (auto [key, field] : {std::pair{"Name", &record.Name}, std::pair{"eng", &record.eng},
                            std::pair{"geu", &record.geu}, std::pair{"esp", &record.esp},
                            std::pair{"ru", &record.ru}}) {
    // A text that is present but not a JSON string makes get_to throw, which ends the conversion
    // of the record.
    if (const auto found = json.find(key); found != json.end()) found->get_to(*field);
  }
  const auto id = json.find("id");
  // A missing id passes without a log line; only one that is present and unusable is reported.
  if (id == json.end()) return;
  if (const auto number = engine::WholeNumber(*id)) {
    record.id = *number;
  } else {
    engine::Log::Warning("Lang: the record " + engine::Log::Quoted(record.Name) + " has the id " +
                         engine::Log::Quoted(id->dump()) + ", not a whole number; it is left out");
  }
}

void to_json(nlohmann::json& json, const DataObject& record) {
  json = {{"Name", record.Name}, {"id", record.id},   {"eng", record.eng},
          {"geu", record.geu},   {"esp", record.esp}, {"ru", record.ru}};
}
