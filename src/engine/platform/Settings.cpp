/*
 * Keeps settings as strings by key, whatever scalar type the JSON gave them. LoadResource fills a
 * Settings from the settings resource through LoadText, and Override puts single values on top.
 * Each later write to a key replaces the earlier one, so overrides must follow the load.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

bool IsSecretKey(std::string_view key) {
  // The match is case-sensitive and needs the underscore: "api_token" is secret, "token" is not.
  for (std::string_view suffix : {"_secret", "_token", "_password"}) {
    if (key.ends_with(suffix)) return true;
  }
  return false;
}

Settings Settings::LoadResource() {
  Settings settings;
  if (const auto text = LoadTextResource("settings")) {
    settings.LoadText(*text, "settings.json");
  } else {
    Log::Error("Settings: no settings resource; every setting takes its default");
  }
  return settings;
}

bool Settings::LoadText(std::string_view json, std::string_view origin) {
  // The parser's message quotes the text it stopped at, which may be a value.
  const auto document = ParseJson(json);
  if (!document || !document->is_object()) {
    Log::Error("Settings: " + std::string(origin) + " is damaged (" +
               (document ? "not a JSON object" : "not valid JSON") + "); using defaults");
    return false;
  }
  for (const auto& [key, value] : document->items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      // Numbers and booleans are kept as their JSON text: 10 as "10", true as "true".
      values_[key] = DumpJson(value);
    } else {
      Log::Warning("Settings: '" + key + "' in " + std::string(origin) +
                   " is not a text value; ignored");
    }
  }
  return true;
}

bool Settings::Has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::string Settings::Get(std::string_view key, std::string_view def) const {
  const auto it = values_.find(key);
  // A key stored with an empty text returns that text, not the default.
  return it != values_.end() ? it->second : std::string(def);
}

void Settings::Override(const std::string& key, std::string value) {
  values_[key] = std::move(value);
  // Logs the key alone, leaving out the value, which may be a secret.
  Log::Info("Settings: '" + key + "' set from the command line");
}

}  // namespace engine
