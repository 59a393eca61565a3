#pragma once
// The phone's services as a browser offers them: the language it is set to,
// vibration where it has one, whether it is online (kept by its online and
// offline events), addresses opened in a new tab, and quitting as leaving
// the page.
#include <string>
#include <string_view>

#include "engine/platform/Device.h"

namespace engine {

class WebDevice final : public Device {
 public:
  WebDevice();

  // A language chosen on the page's address; empty goes back to the browser's.
  void SetLanguageOverride(std::string_view code);
  // Offline whatever the browser says (the page's ?offline, as --offline).
  void SetOffline(bool offline) { forcedOffline_ = offline; }

  std::string SystemLanguage() override;
  void Vibrate() override;
  bool InternetReachable() override;
  bool OpenUrl(const std::string& url) override;
  void Quit() override;
  // A page never ends its own loop: it can only be left.
  bool QuitRequested() const override { return false; }

 private:
  std::string languageOverride_;
  bool forcedOffline_ = false;
};

}  // namespace engine
