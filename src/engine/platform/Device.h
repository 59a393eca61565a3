#pragma once
// Device services the game asks of the phone: its language, vibration,
// whether the internet is reachable, opening addresses and the store page,
// and quitting. Each target has its own (engine/desktop, engine/web);
// HeadlessDevice stands in for a phone where there is none.
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kDefaultStoreUrlPrefix =
    "https://play.google.com/store/apps/details?id=";

// "de_DE.UTF-8" -> "de"; "C", "POSIX", empty or anything that does not start
// with a two-letter language code -> "en".
std::string LanguageFromLocale(std::string_view locale);

// The store page of a package: the setting "store_url_prefix" (or the default
// prefix) followed by the id. Empty, with a log line, for an id that is not
// made of letters, digits, dots and underscores.
std::string StorePageUrl(std::string_view packageId);

class Device {
 public:
  virtual ~Device() = default;

  // Two-letter code in lower case ("en", "de", ...).
  virtual std::string SystemLanguage() = 0;
  virtual void Vibrate() = 0;
  virtual bool InternetReachable() = 0;
  // Only http:// and https:// addresses are opened; others are refused and logged.
  virtual bool OpenUrl(const std::string& url) = 0;
  void OpenStorePage(const std::string& packageId);
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
};

}  // namespace engine
