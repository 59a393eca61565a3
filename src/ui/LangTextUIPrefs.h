#pragma once
// A text for one language: by device language code (LangTextUI), or by
// position as the language index (banners).
#include <string>

struct LangTextUIPrefs {
  std::string lang;  // a device language code: "en", "de", "es", "ru", ...
  std::string text;
};
