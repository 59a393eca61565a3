/*
 * Parses a body once in the constructor, then hands out its fields with their types checked. The
 * constructor and the getters report faults through Refuse, and Field returns null once a reason
 * stands, so later getters give their fallbacks without looking at the document. A fallback can
 * look like a real answer: Whole returns `low` both for a field equal to it and after a refusal,
 * so the values count only if ok() holds after the last read.
 */
#include "server/StrictJson.h"

#include <algorithm>
#include <set>
#include <vector>

#include "server/Secrets.h"

namespace server {

StrictJson::StrictJson(std::string_view text, std::initializer_list<std::string_view> knownKeys) {
  // Two values under one key are refused: a proxy in front might read the
  // first where this server reads the last.
  std::vector<std::set<std::string>> keysByDepth;
  std::string repeated;
  const auto watch = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    const auto level = static_cast<size_t>(depth);
    if (event == Event::object_start) {
      // The parser reports an object's start at its parent's depth and its keys one deeper: the
      // outermost start comes at 0, its keys at 1. Clearing the deeper set gives each object a
      // fresh one, so in {"a":{"b":1},"c":{"b":2}} the two "b" do not clash.
      keysByDepth.resize(std::max(keysByDepth.size(), level + 2));
      keysByDepth[level + 1].clear();
    } else if (event == Event::key && level < keysByDepth.size()) {
      const auto key = parsed.get<std::string>();
      if (!keysByDepth[level].insert(key).second && repeated.empty()) repeated = key;
    }
    return true;
  };
  // The last argument turns exceptions off: malformed text yields a discarded value, which has to
  // be ruled out before the document is used.
  document_ = nlohmann::json::parse(text.begin(), text.end(), watch, false);
  if (document_.is_discarded()) {
    Refuse("the body is not valid JSON");
  } else if (!repeated.empty()) {
    Refuse("the field \"" + repeated + "\" is given twice");
  } else if (!document_.is_object()) {
    Refuse("the body is not a JSON object");
  } else {
    for (const auto& [key, value] : document_.items()) {
      // Only the outermost object's keys are compared; those of nested objects are not.
      if (std::find(knownKeys.begin(), knownKeys.end(), key) == knownKeys.end()) {
        Refuse("unknown field \"" + key.substr(0, 40) + "\"");
      }
    }
  }
}

void StrictJson::Refuse(std::string reason) {
  if (reason_.empty()) reason_ = std::move(reason);
}

const nlohmann::json* StrictJson::Field(const char* key, bool required) {
  if (!ok()) return nullptr;
  const auto found = document_.find(key);
  // A key present with the value null is found, so the getters refuse it for its type rather than
  // treat it as absent.
  if (found != document_.end()) return &*found;
  if (required) Refuse(std::string("the field \"") + key + "\" is missing");
  return nullptr;
}

std::string StrictJson::Hex(const char* key, size_t bytes) {
  const nlohmann::json* value = Field(key, true);
  if (!value) return {};
  // get_ref throws on a value of another type, so is_string has to come first.
  if (!value->is_string() || !IsHex(value->get_ref<const std::string&>(), bytes)) {
    Refuse(std::string("\"") + key + "\" must be " + std::to_string(2 * bytes) +
           " lower-case hex digits");
    return {};
  }
  return value->get<std::string>();
}

int StrictJson::Whole(const char* key, int low, int high) {
  const nlohmann::json* value = Field(key, true);
  if (!value) return low;
  // 3.0 is parsed as a float and refused. The comparison is made in int64_t, so 4294967297 is out
  // of range instead of being narrowed to 1.
  const bool inRange =
      value->is_number_integer() && value->get<int64_t>() >= low && value->get<int64_t>() <= high;
  if (!inRange) {
    Refuse(std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) +
           " to " + std::to_string(high));
    return low;
  }
  return static_cast<int>(value->get<int64_t>());
}

std::string StrictJson::Text(const char* key, size_t maxBytes) {
  const nlohmann::json* value = Field(key, false);
  if (!value) return {};
  if (!value->is_string()) {
    Refuse(std::string("\"") + key + "\" must be a string");
    return {};
  }
  if (value->get_ref<const std::string&>().size() > maxBytes) {
    Refuse(std::string("\"") + key + "\" is longer than " + std::to_string(maxBytes) + " bytes");
    return {};
  }
  return value->get<std::string>();
}

std::string StrictJson::OneOf(const char* key, const std::vector<std::string>& choices,
                              std::string_view otherwise) {
  const nlohmann::json* value = Field(key, false);
  if (!value) return std::string(otherwise);
  if (value->is_string() && std::find(choices.begin(), choices.end(),
                                      value->get_ref<const std::string&>()) != choices.end()) {
    return value->get<std::string>();
  }
  std::string list;
  for (const auto& choice : choices) list += (list.empty() ? "" : ", ") + choice;
  Refuse(std::string("\"") + key + "\" must be one of " + list);
  return std::string(otherwise);
}

}  // namespace server
