/*
 * Checks JSON data field by field and collects the faults as messages instead of stopping at the
 * first, so one pass can report several. Parse yields the top object, Records takes a list of
 * entries from it, and the typed readers then check single fields of an entry. Record must be
 * called before an entry's fields are read, because Fault puts the current name into its message.
 * The caller looks at faults() afterwards to decide whether the data will do.
 */
#include "scene/DataFileReader.h"

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"

namespace scene {

namespace {

// Lists and records are only named, so a long one does not flood the message.
std::string Shown(const nlohmann::json& value) {
  if (value.is_string()) return engine::Log::Quoted(value.get<std::string>());
  if (value.is_array()) return "a list";
  if (value.is_object()) return "a record";
  return engine::DumpJson(value);
}

}  // namespace

std::optional<nlohmann::json> DataFileReader::Parse(std::string_view text) {
  std::string error;
  auto json = engine::ParseJson(text, &error);
  if (!json) {
    faults_.push_back(file_ + ": not JSON (" + error + ")");
    return std::nullopt;
  }
  if (!json->is_object()) {
    faults_.push_back(file_ + ": not a JSON object");
    return std::nullopt;
  }
  return json;
}

std::vector<nlohmann::json> DataFileReader::Records(const nlohmann::json& object,
                                                    const char* field) {
  const auto found = object.find(field);
  if (found == object.end() || !found->is_array()) {
    // Written without Fault, since no record is current at this level. An empty list is no fault
    // and gives no records.
    faults_.push_back(file_ + ": \"" + field + "\" must be a list of records");
    return {};
  }
  return {found->begin(), found->end()};
}

void DataFileReader::Fault(const std::string& field, const std::string& problem) {
  faults_.push_back(file_ + ": " + record_ + ": " + field + " " + problem);
}

bool DataFileReader::Whole(const nlohmann::json& value, const std::string& field, int lowest,
                           int highest, int& into) {
  // Both bounds are allowed values. `into` is written only on success, so with bounds 0 to 10 a 12
  // is reported and the earlier number stays.
  const auto number = engine::WholeNumber(value);
  if (!number || *number < lowest || *number > highest) {
    Fault(field, "is " + Shown(value) + "; it must be a whole number from " +
                     std::to_string(lowest) + " to " + std::to_string(highest));
    return false;
  }
  into = *number;
  return true;
}

void DataFileReader::Int(const nlohmann::json& record, const char* field, int lowest, int highest,
                         int& value) {
  const auto found = record.find(field);
  if (found != record.end()) Whole(*found, field, lowest, highest, value);
}

void DataFileReader::Ints(const nlohmann::json& record, const char* field, int lowest, int highest,
                          std::vector<int>& values) {
  const auto found = record.find(field);
  if (found == record.end()) return;
  if (!found->is_array()) {
    Fault(field, "is " + Shown(*found) + "; it must be a list of whole numbers");
    return;
  }
  // The old list is replaced as soon as the field proves to be a list. Entries start at 0 and a
  // faulty one stays 0, so the others keep their places: 4, "x", 6 becomes 4, 0, 6 with a fault
  // for index 1.
  values.assign(found->size(), 0);
  for (size_t i = 0; i < found->size(); ++i) {
    Whole((*found)[i], std::string(field) + "[" + std::to_string(i) + "]", lowest, highest,
          values[i]);
  }
}

void DataFileReader::Number(const nlohmann::json& record, const char* field, double lowest,
                            double highest, float& value) {
  const auto found = record.find(field);
  if (found == record.end()) return;
  // A value that is no number becomes one below the lowest, -1 for a range from 0, so it fails the
  // range check and shares its message.
  const double number = found->is_number() ? found->get<double>() : lowest - 1;
  // Negated as a whole so that NaN, for which every comparison is false, counts as a fault.
  if (!(number >= lowest && number <= highest)) {
    Fault(field, "is " + Shown(*found) + "; it must be a number from " + engine::DumpJson(lowest) +
                     " to " + engine::DumpJson(highest));
    return;
  }
  value = static_cast<float>(number);
}

void DataFileReader::Text(const nlohmann::json& record, const char* field, std::string& value) {
  const auto found = record.find(field);
  // A missing field is accepted here, and so is an empty text, unlike the first language in Texts.
  if (found == record.end()) return;
  if (!found->is_string()) {
    Fault(field, "is " + Shown(*found) + "; it must be a text");
    return;
  }
  value = found->get<std::string>();
}

// Only checks; no text is handed back to the caller.
void DataFileReader::Texts(const nlohmann::json& record, const char* field,
                           const std::vector<std::string>& languages) {
  const auto found = record.find(field);
  if (found == record.end()) {
    Fault(field, "is missing");
    return;
  }
  if (!found->is_object()) {
    std::string codes;
    // Joins the expected codes with commas for the message; the first gets no comma before it.
    for (const auto& code : languages) codes += (codes.empty() ? "" : ", ") + code;
    Fault(field,
          "is " + Shown(*found) + "; it must be a record of texts by language (" + codes + ")");
    return;
  }
  for (const auto& code : languages) {
    const std::string name = std::string(field) + "." + code;
    const auto text = found->find(code);
    // A language other than the first may be missing or empty without a fault, but if present it
    // must be a text. The fault names the language too, as in "field.code". front() is reached
    // only inside the loop, so an empty language list is allowed and checks nothing.
    if (text == found->end()) {
      if (code == languages.front()) Fault(name, "is missing");
    } else if (!text->is_string()) {
      Fault(name, "is " + Shown(*text) + "; it must be a text");
    } else if (code == languages.front() && text->get<std::string>().empty()) {
      Fault(name, "is empty");
    }
  }
}

}  // namespace scene
