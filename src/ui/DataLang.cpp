/*
 * Converts between JSON and language records, finds records, and loads the table from the resource
 * or from the built-in text. A record of the wrong shape throws while it is read, whereas a bad id
 * is only logged. ReadLangTable reports failure as an empty optional, leaving the choice of a
 * fallback to its caller.
 */
#include "ui/DataLang.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "common/BuiltInLang.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

namespace {

// Each problem of the table once; a table read over and over with ever new
// problems (a fuzzer's) keeps only the last few in mind.
void WarnOnce(const std::string& line) {
  static std::set<std::string> said;
  if (said.size() > 64) said.clear();
  // insert tells whether the line was new, so a repeat logs nothing.
  if (said.insert(line).second) engine::Log::Warning(line);
}

}  // namespace

// A missing Name leaves the record's default in place, which is how Find recognises an unnamed
// record. A missing or unreadable id likewise leaves the value the record came with.
void from_json(const nlohmann::json& json, DataObject& record) {
  if (!json.is_object()) throw std::invalid_argument("a text record is not an object");
  if (const auto found = json.find("Name"); found != json.end()) found->get_to(record.Name);
  for (const auto& [key, value] : json.items()) {
    if (key == "Name" || key == "id") continue;
    if (!value.is_string()) throw std::invalid_argument("the text \"" + key + "\" is not a text");
    record.texts[key] = value.get<std::string>();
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
  json = {{"Name", record.Name}, {"id", record.id}};
  for (const auto& [column, text] : record.texts) json[column] = text;
}

// Returns a reference, so a missing column needs a string that outlives the call; the static one
// serves. A found text lives only as long as its record.
const std::string& DataObject::Text(std::string_view column) const {
  static const std::string none;
  const auto found = texts.find(column);
  return found == texts.end() ? none : found->second;
}

// One record with a name of its own switches the whole table to lookup by name, and `position` is
// then ignored. Among duplicates the first wins. The result points into Texts and is null when
// nothing matches or the position is past the end.
const DataObject* DataLang::Find(const std::string& name, size_t position) const {
  const DataObject unnamed;
  const bool named = std::any_of(Texts.begin(), Texts.end(),
                                 [&](const DataObject& r) { return r.Name != unnamed.Name; });
  if (!named) return position < Texts.size() ? &Texts[position] : nullptr;
  for (const DataObject& record : Texts) {
    if (record.Name == name) return &record;
  }
  return nullptr;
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

// Parsed at the first call and kept, so references to it stay valid. If parsing gives nothing, the
// table is empty and Find returns null.
const DataLang& BuiltInLangTable() {
  static const DataLang table = engine::FromJson<DataLang>(BuiltInLangJson()).value_or(DataLang{});
  return table;
}
