/*
 * Answers device requests by logging and recording them; only a launcher or a vibration hook,
 * where set, does more. The language is the override if there is one, otherwise it comes from the
 * environment.
 */
#include "engine/platform/HeadlessDevice.h"

#include <cstdlib>

#include "engine/platform/Http.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string LocaleFromEnvironment() {
  // The order in which the C library itself chooses the messages locale.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty is passed over like an unset one.
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

HeadlessDevice::HeadlessDevice(UrlLauncher launcher) : launcher_(std::move(launcher)) {}

void HeadlessDevice::SetLanguageOverride(std::string_view code) {
  languageOverride_ = code.empty() ? std::string() : LanguageFromLocale(code);
  // Warns whenever the code was changed on the way: "de_DE" is kept as "de", and "DE" too, each
  // with a warning.
  if (!code.empty() && languageOverride_ != code) {
    Log::Warning("Device: system language " + Log::Quoted(code) + " taken as '" +
                 languageOverride_ + "'");
  }
}

std::string HeadlessDevice::SystemLanguage() {
  return languageOverride_.empty() ? LanguageFromLocale(LocaleFromEnvironment())
                                   : languageOverride_;
}

void HeadlessDevice::Vibrate() {
  ++vibrations_;
  Log::Info("Vibrate");
  if (vibrationHook_) vibrationHook_();
}

bool HeadlessDevice::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Device: refused to open '" + url + "': only http and https addresses");
    return false;
  }
  // Noted before the launcher is looked at, so the address is kept even when nothing opens it and
  // the result is false.
  lastOpenedUrl_ = url;
  if (!launcher_) {
    Log::Info("Device: would open " + url + " (nothing is launched without a window)");
    return false;
  }
  Log::Info("Device: opening " + url);
  return launcher_(url);
}

}  // namespace engine
