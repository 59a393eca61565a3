/*
 * Answers the game's device calls by passing them to functions in the page. Two settings held
 * here, a language override and a forced offline flag, take precedence over what the browser
 * reports.
 */
#include "engine/web/WebDevice.h"

#include <cstdlib>
#include <memory>

#include "engine/platform/Http.h"
#include "engine/platform/Log.h"

extern "C" {
// WebDevice.js
void spinbolt_device_listen();
char* spinbolt_device_language();  // malloc'ed
int spinbolt_device_vibrate(int milliseconds);
int spinbolt_device_online();
void spinbolt_device_open(const char* url);
void spinbolt_device_leave();
}

namespace engine {

namespace {

constexpr int kVibrationMilliseconds = 200;

}  // namespace

WebDevice::WebDevice() {
  spinbolt_device_listen();
}

void WebDevice::SetLanguageOverride(std::string_view code) {
  // The override goes through the same conversion as the browser's locale, so SystemLanguage can
  // return it as it is.
  languageOverride_ = code.empty() ? std::string() : LanguageFromLocale(code);
}

std::string WebDevice::SystemLanguage() {
  if (!languageOverride_.empty()) return languageOverride_;
  // The page allocates the text with malloc, so it has to be released with free, not delete; a
  // null result becomes an empty locale below.
  const std::unique_ptr<char, void (*)(void*)> language(spinbolt_device_language(), std::free);
  return LanguageFromLocale(language ? language.get() : "");
}

void WebDevice::Vibrate() {
  Log::Info("Vibrate");
  spinbolt_device_vibrate(kVibrationMilliseconds);
}

bool WebDevice::InternetReachable() {
  return !forcedOffline_ && spinbolt_device_online() != 0;
}

bool WebDevice::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Device: refused to open '" + url + "': only http and https addresses");
    return false;
  }
  Log::Info("Device: opening " + url);
  spinbolt_device_open(url.c_str());
  // True means the address was handed to the page, not that a tab opened.
  return true;
}

void WebDevice::Quit() {
  Log::Info("Device: leaving the page");
  spinbolt_device_leave();
}

}  // namespace engine
