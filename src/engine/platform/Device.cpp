#include "engine/platform/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsPackageId(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_';
  });
}

std::string LocaleFromEnvironment() {
  // The order in which the C library itself chooses the messages locale.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return "en";
  std::string lower(code);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string StorePageUrl(std::string_view packageId) {
  if (!IsPackageId(packageId)) {
    Log::Error("Device: '" + std::string(packageId) + "' is not a package id");
    return {};
  }
  return Platform::settings().Get("store_url_prefix", kDefaultStoreUrlPrefix) +
         std::string(packageId);
}

void Device::OpenStorePage(const std::string& packageId) {
  const std::string url = StorePageUrl(packageId);
  if (!url.empty()) OpenUrl(url);
}

DesktopDevice::DesktopDevice(UrlLauncher launcher) : launcher_(std::move(launcher)) {}

void DesktopDevice::SetLanguageOverride(std::string_view code) {
  languageOverride_ = code.empty() ? std::string() : LanguageFromLocale(code);
  if (!code.empty() && languageOverride_ != code) {
    Log::Warning("Device: system language " + Log::Quoted(code) + " taken as '" +
                 languageOverride_ + "'");
  }
}

std::string DesktopDevice::SystemLanguage() {
  return languageOverride_.empty() ? LanguageFromLocale(LocaleFromEnvironment())
                                   : languageOverride_;
}

void DesktopDevice::Vibrate() {
  ++vibrations_;
  Log::Info("Vibrate");
  if (vibrationHook_) vibrationHook_();
}

bool DesktopDevice::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Device: refused to open '" + url + "': only http and https addresses");
    return false;
  }
  lastOpenedUrl_ = url;
  if (!launcher_) {
    Log::Info("Device: would open " + url + " (nothing is launched without a window)");
    return false;
  }
  Log::Info("Device: opening " + url);
  return launcher_(url);
}

}  // namespace engine
