#pragma once
// Device services the game asks of the phone: its language, vibration,
// whether the internet is reachable, opening addresses and the store page,
// and quitting. DesktopDevice stands in for a phone on a desktop, in headless
// runs and in tests; it needs nothing of the desktop but the launcher it is given.
#include <functional>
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

// Hands an address to whatever opens it (the desktop's opener, a test's recorder).
using UrlLauncher = std::function<bool(const std::string& url)>;

// With no launcher (a run without a window, tests), an address is logged and
// kept as the one it would have opened, and nothing is launched.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(UrlLauncher launcher = {});

  // The --system-language option; an empty code goes back to the locale.
  void SetLanguageOverride(std::string_view code);
  void SetOffline(bool offline) { offline_ = offline; }
  // Lets the game answer a vibration on the desktop, e.g. with a camera shake.
  void SetVibrationHook(std::function<void()> hook) { vibrationHook_ = std::move(hook); }
  int vibrations() const { return vibrations_; }
  // The last web address the game asked to open, launched or not; empty until then.
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

  std::string SystemLanguage() override;
  void Vibrate() override;
  bool InternetReachable() override { return !offline_; }
  bool OpenUrl(const std::string& url) override;
  void Quit() override { quitRequested_ = true; }
  bool QuitRequested() const override { return quitRequested_; }

 private:
  UrlLauncher launcher_;
  std::string lastOpenedUrl_;
  std::string languageOverride_;
  std::function<void()> vibrationHook_;
  int vibrations_ = 0;
  bool offline_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
