/*
 * Compares the device's language with langs once, at Start, and writes the first matching text to
 * the label, or entry 0's when none matches.
 */
#include "ui/LangTextUI.h"

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIText.h"

void LangTextUI::Start() {
  nameTF = object().GetRef<engine::UIText>();
  // An empty default text leaves the label untouched, even if another entry would match.
  if (langs.empty() || langs[0].text.empty()) return;
  const std::string device = engine::Platform::device().SystemLanguage();
  const LangTextUIPrefs* chosen = &langs[0];
  for (const auto& entry : langs) {
    if (entry.lang == device) {
      chosen = &entry;
      break;
    }
  }
  if (auto text = nameTF) text->text = chosen->text;
}
