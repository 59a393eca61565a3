/*
 * Chooses a language index, from the store or the device, and writes that language's text and font
 * into each listed element. Awake loads the table and DefineLang makes the choice; later changes
 * arrive from the dropdown through GetValue, and both ways end in ApplyText. Rows are matched by
 * position: element k of translateList takes record k of the table, so the two must keep the same
 * order.
 */
#include "ui/UIManagerLang.h"

#include "common/SingletonObj.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UIText.h"

void UIManagerLang::Awake() {
  LoadData();
  DefineLang();
}

// Without a table the texts stay as they are; the reader has said why.
bool UIManagerLang::LoadData() {
  auto table = ReadLangTable();
  if (!table) return false;
  DataObj = std::move(*table);
  return true;
}

namespace {
// By language index.
constexpr const char* kLanguageCodes[] = {"en", "de", "es", "ru"};
}  // namespace

// Tries the four codes first, then the five that share Russian; "fr" matches neither and gives 0,
// English.
int UIManagerLang::LanguageIndexFor(const std::string& code) {
  for (int index = 0; index <= kLastLanguage; ++index) {
    if (code == kLanguageCodes[index]) return index;
  }
  for (const char* eastern : {"uk", "lv", "lt", "et", "be"}) {
    if (code == eastern) return 3;
  }
  return 0;
}

const char* UIManagerLang::LanguageCode(int index) {
  return index >= 0 && index <= kLastLanguage ? kLanguageCodes[index] : kLanguageCodes[0];
}

int UIManagerLang::GetLangPref() {
  auto& store = engine::Platform::prefs();
  if (!store.HasKey("CurrLanguage")) {
    // DefineLang stores its choice, so the read below finds a value even when asked before the
    // first one was made.
    if (UIManagerLang* manager = SingletonObj<UIManagerLang>::Instance()) manager->DefineLang();
  }
  return store.GetInt("CurrLanguage");
}

void UIManagerLang::DefineLang() {
  auto& store = engine::Platform::prefs();
  const int fromDevice = LanguageIndexFor(engine::Platform::device().SystemLanguage());
  if (store.HasKey(PlayerPrefLang)) {
    lang = store.GetIntWithin(PlayerPrefLang, 0, kLastLanguage, fromDevice);
  } else {
    lang = fromDevice;
    store.SetInt(PlayerPrefLang, lang);
  }
  ApplyText(lang);
  if (auto dropdown = drop) dropdown->SetValue(lang);
}

void UIManagerLang::Fill(size_t k, int g) {
  auto element = translateList[k].textObj;
  if (!element) return;
  const bool known = g >= 0 && g <= kLastLanguage && k < DataObj.Texts.size();
  if (!known) {
    element->text = "Translator Error";
    return;
  }
  const DataObject& record = DataObj.Texts[k];
  // The order must follow the language indices, as in kLanguageCodes. An index without a font
  // changes the text only.
  const std::string* texts[] = {&record.eng, &record.geu, &record.esp, &record.ru};
  if (static_cast<size_t>(g) < fonts.size()) element->font = fonts[static_cast<size_t>(g)];
  element->text = *texts[g];
}

void UIManagerLang::ApplyText(int g) {
  // Set before the early return, so GetCurLang is right even with no elements to fill.
  lang = g;
  if (translateList.empty()) return;
  // Read once per language change (the table is the same for every element).
  // Without any table the texts keep what they show.
  const bool haveTable = LoadData() || !DataObj.Texts.empty();
  if (haveTable) {
    for (size_t k = 0; k < translateList.size(); ++k) Fill(k, g);
  }
  engine::Platform::prefs().SetInt(PlayerPrefLang, g);
}

// Refills one element in the current language; an index outside the list changes nothing, yet the
// result is still true.
bool UIManagerLang::SetText(int i) {
  if (i >= 0 && static_cast<size_t>(i) < translateList.size()) Fill(static_cast<size_t>(i), lang);
  engine::Log::Info("Set");
  return true;
}

void UIManagerLang::GetValue(engine::Dropdown& dropdown) {
  ApplyText(dropdown.value());
}

void UIManagerLang::SaveData() {
  const std::string text = engine::ToJson(DataObj);
  engine::Log::Info(text);
  engine::WriteTextFile(dataLangPath, text);
  engine::Log::Info(dataLangPath);
}
