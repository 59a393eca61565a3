#pragma once
// A device for tests: answers what it is told and records what it was asked.
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/Http.h"

namespace engine::testing {

class TestDevice : public Device {
 public:
  std::string SystemLanguage() override { return language; }
  void Vibrate() override { ++vibrations; }
  bool InternetReachable() override { return reachable; }
  bool OpenUrl(const std::string& url) override {
    if (!IsWebAddress(url)) return false;
    openedUrls.push_back(url);
    return true;
  }
  void Quit() override { quitRequested = true; }
  bool QuitRequested() const override { return quitRequested; }

  std::string language = "en";
  bool reachable = true;
  int vibrations = 0;
  bool quitRequested = false;
  std::vector<std::string> openedUrls;
};

}  // namespace engine::testing
