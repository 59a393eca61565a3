/*
 * Loads the language table once, then pairs each added text with the record at the same position.
 * If loading fails the table stays empty, and texts fall back to their keys.
 */
#include "scene/ui/TextBook.h"

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/UIText.h"

TextBook::TextBook() {
  const auto text = engine::LoadTextResource("Lang");
  if (!text) return;  // the resource loader has logged it
  std::string error;
  if (auto table = engine::FromJson<DataLang>(*text, &error)) {
    table_ = std::move(*table);
  } else {
    engine::Log::Error("Interface: the language table cannot be read (" + error + ")");
  }
}

engine::UIText& TextBook::Add(const std::string& key, engine::UIText& text) {
  const size_t index = entries_.size();
  if (index < table_.Texts.size() && table_.Texts[index].Name == key) {
    text.text = table_.Texts[index].eng;
  } else {
    engine::Log::Warning("Interface: language record " + std::to_string(index) + " should be \"" +
                         key + "\"");
    text.text = key;
  }
  // Appended even after a mismatch, so one wrong record does not shift the index of the texts that
  // follow.
  entries_.push_back({key, text.ref<engine::UIText>()});
  return text;
}

std::string TextBook::English(const std::string& key) const {
  for (const auto& record : table_.Texts) {
    // The first record wins if a name occurs twice.
    if (record.Name == key) return record.eng;
  }
  return key;
}
