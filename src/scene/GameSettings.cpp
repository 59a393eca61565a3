/*
 * Checks the texts and numbers of settings.json and reads the numbers for the game. CheckSettings
 * holds the file's text against two tables, one of patterns and one of ranges, and adds a fault
 * for each key that does not fit. ReadSetting takes its value from the platform's current settings
 * instead and applies the same range test again, falling back to the setting's first value.
 */
#include "scene/GameSettings.h"

#include <cmath>
#include <functional>
#include <optional>
#include <regex>

#include "engine/core/NumberText.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "services/ServerSocialService.h"

namespace scene {

namespace {

constexpr const char* kFile = "settings.json";

struct TextSetting {
  const char* key;
  const char* form;  // what the fault says the key must hold
  const char* pattern;
  bool mayBeEmpty = false;
};

// An identifier of the advertising network: its prefix, the publisher's
// 16 digits, then the application's or the unit's 10 digits.
constexpr const char* kAppId = R"([a-z]+(-[a-z]+)*-\d{16}~\d{10})";
constexpr const char* kUnitId = R"([a-z]+(-[a-z]+)*-\d{16}/\d{10})";
// After the host come an optional port and an optional rest that begins with /, ? or #. The rest
// may hold only printable ASCII without spaces.
constexpr const char* kAddress = R"(https?://[A-Za-z0-9.-]+(:\d{1,5})?([/?#][!-~]*)?)";

constexpr TextSetting kTextSettings[] = {
    {"ads_app_id", "an application id of the advertising network", kAppId},
    {"ads_banner_id", "a unit id of the advertising network", kUnitId},
    {"ads_interstitial_id", "a unit id of the advertising network", kUnitId},
    {"ads_rewarded_id", "a unit id of the advertising network", kUnitId},
    {ServerSocialService::kServerSetting,
     "an http or https address, or empty (the game then has no server)", kAddress, true},
    {"config_url", "an http or https address", kAddress},
    {"privacy_policy_url", "an http or https address", kAddress},
    {"store_url_prefix", "an http or https address", kAddress},
    {"package_id", "a package id (words of letters, digits and _ joined by dots)",
     R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)"},
    {"leaderboard_id", "a leaderboard id (1 to 64 letters, digits, _ and -)",
     R"([A-Za-z0-9_-]{1,64})"},
};

// CheckSettings tests only the numbers listed here; a new NumberSetting has to be added to be
// checked at the start.
constexpr const NumberSetting* kNumberSettings[] = {&kGiftWaitHours, &kRatePromptDays};

// A number written as JSON writes one, in a text or as a number.
std::optional<double> NumberIn(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return engine::ParseDecimalNumber(value.get<std::string>());
  return std::nullopt;
}

bool Within(const NumberSetting& setting, double value) {
  // A whole setting accepts 3 and 3.0 but not 3.5. NaN fails the comparisons and is turned away.
  return value >= setting.lowest && value <= setting.highest &&
         (!setting.whole || value == std::trunc(value));
}

std::string Range(const NumberSetting& setting) {
  auto text = [](double value) { return engine::ShortestText(static_cast<float>(value)); };
  return std::string(setting.whole ? "a whole number" : "a number") + " from " +
         text(setting.lowest) + " to " + text(setting.highest);
}

}  // namespace

double ReadSetting(const NumberSetting& setting) {
  const auto& settings = engine::Platform::settings();
  // A missing key gives the first value without a word; the warning below is for a value that is
  // present but unusable.
  if (!settings.Has(setting.key)) return setting.first;
  const auto value = engine::ParseDecimalNumber(settings.Get(setting.key));
  if (value && Within(setting, *value)) return *value;
  engine::Log::Warning("Settings: '" + std::string(setting.key) + "' is not " + Range(setting) +
                       "; using " + engine::ShortestText(static_cast<float>(setting.first)));
  return setting.first;
}

void CheckSettings(std::string_view text, std::vector<std::string>& faults) {
  // The parser's message quotes the text it stopped at, which may be a value.
  const auto document = engine::ParseJson(text);
  if (!document || !document->is_object()) {
    faults.push_back(std::string(kFile) + ": not a JSON object");
    return;
  }
  auto fault = [&](const char* key, const std::string& must) {
    faults.push_back(std::string(kFile) + ": " + key + " must be " + must);
  };
  for (const TextSetting& setting : kTextSettings) {
    const auto found = document->find(setting.key);
    // Leaving a key out is no fault, here or among the numbers below.
    if (found == document->end()) continue;
    if (!found->is_string()) {
      fault(setting.key, setting.form);
      continue;
    }
    const std::string text = found->get<std::string>();
    // The empty text needs its own exception because the address pattern cannot match it.
    // regex_match compares the whole text, so the patterns need no anchors.
    if (!(setting.mayBeEmpty && text.empty()) &&
        !std::regex_match(text, std::regex(setting.pattern)))
      fault(setting.key, setting.form);
  }
  for (const NumberSetting* setting : kNumberSettings) {
    const auto found = document->find(setting->key);
    if (found == document->end()) continue;
    const auto value = NumberIn(*found);
    if (!value || !Within(*setting, *value)) fault(setting->key, Range(*setting));
  }
}

}  // namespace scene
