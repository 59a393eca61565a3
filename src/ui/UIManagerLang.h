#pragma once
// Shows the game's texts in the languages of common/Languages.h (by language
// index): loads the "Lang" table, picks the stored or device language, and
// fills a fixed list of text elements with their texts and fonts.
#include <string>
#include <vector>

#include "common/LanguageService.h"
#include "engine/render/TextStyle.h"
#include "ui/DataLang.h"
#include "ui/TranslateObj.h"

namespace engine {
class Dropdown;
}

class UIManagerLang : public LanguageService {
 public:
  static constexpr const char* kTypeName = "UIManagerLang";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<engine::FontId> fonts;
  DataLang DataObj;
  int32_t lang = 0;
  std::vector<TranslateObj> translateList;
  engine::Ref<engine::Dropdown> drop;

  void Awake() override;

  static int GetLangPref();
  int GetCurLang() const { return lang; }
  bool SetText(int i) override;
  int CurrentLanguage() const override { return GetCurLang(); }
  int StoredLanguage() override { return GetLangPref(); }
  void GetValue(engine::Dropdown& dropdown);

  // Development tool: writes the table back as JSON.
  void SaveData();

 private:
  const std::string PlayerPrefLang = "CurrLanguage";
  const std::string dataLangPath = "Resources/Lang.json";

  bool LoadData();
  void DefineLang();
  void ApplyText(int g);
  void Fill(size_t k, int g);
};
