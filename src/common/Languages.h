#pragma once
// The languages the game speaks, by language index, as the "Languages" list
// of assets/Lang.json gives them: adding one is a row there and a column in
// every text record. A table without the list (the older form) speaks the
// languages of the table built into the game.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextStyle.h"

struct Language {
  std::string code;    // "en": the device's, the shop's and the server's name
  std::string column;  // "eng": the field of a text record holding its texts
  std::string name;    // "English": the settings' dropdown, in the language itself
  std::vector<std::string> deviceCodes;  // other device languages read best in this one
  std::string hint;  // the way back to the chooser, for a device in this language
  engine::FontId font = engine::kFontBold;
};

// The list read from `langJson`, or empty (with each fault added) when it has
// none or cannot be used.
std::vector<Language> ReadLanguages(std::string_view langJson, std::vector<std::string>* faults);
// The "Lang" resource's list, or the built-in table's when it has none.
const std::vector<Language>& Languages();

int LanguageCount();
// Device language code to language index: the language of that code, or one
// that lists it among its device codes; else 0.
int LanguageIndexFor(const std::string& deviceCode);
// Language index to its code; the first language's for any other index.
std::string LanguageCode(int index);
// The codes in the order of the language index.
std::vector<std::string> LanguageCodes();
