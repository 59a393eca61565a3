#pragma once
// Shows the game's texts in English, German, Spanish or Russian (language
// index 0 to 3): loads the "Lang" table, picks the stored or device language,
// and fills a fixed list of text elements with their texts and fonts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextStyle.h"
#include "ui/DataLang.h"
#include "ui/TranslateObj.h"

namespace engine {
class Dropdown;
}

class UIManagerLang : public engine::Component {
 public:
  static constexpr const char* kTypeName = "UIManagerLang";
  std::string_view TypeName() const override { return kTypeName; }

  // Language indices run from 0 (English) to this (Russian).
  static constexpr int kLastLanguage = 3;

  std::vector<engine::FontId> fonts;
  DataLang DataObj;
  int32_t lang = 0;
  std::vector<TranslateObj> translateList;
  engine::Ref<engine::Dropdown> drop;

  void Awake() override;

  static int GetLangPref();
  int GetCurLang() const { return lang; }
  bool SetText(int i);
  void GetValue(engine::Dropdown& dropdown);

  // Development tool: writes the table back as JSON.
  void SaveData();

  // Device language code to language index.
  static int LanguageIndexFor(const std::string& code);
  // Language index to its code ("en", "de", "es", "ru"); English for any other index.
  static const char* LanguageCode(int index);

 private:
  const std::string PlayerPrefLang = "CurrLanguage";
  const std::string dataLangPath = "Resources/Lang.json";

  bool LoadData();
  void DefineLang();
  void ApplyText(int g);
  void Fill(size_t k, int g);
};
