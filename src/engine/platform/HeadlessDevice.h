#pragma once
// The device of a run with no phone and no system to hand addresses to.
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Device.h"

namespace engine {

// Hands an address to whatever opens it (the desktop's opener, a test's recorder).
using UrlLauncher = std::function<bool(const std::string& url)>;

// A phone's services without a phone: for runs without a window, scripts and
// tests, and the base of the desktop's device. The language comes from the
// locale or an override; every address asked for is logged and noted, and
// handed to the launcher if there is one (with none, nothing is launched).
class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(UrlLauncher launcher = {});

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
