#include "scene/ui/TextBook.h"

#include "common/Languages.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIText.h"

namespace {

// The first language's text of `key` in `table`, if it has a record of that
// name (or, in a table of unnamed records, at `position`).
const std::string* EnglishIn(const DataLang& table, const std::string& key, size_t position) {
  const auto& languages = Languages();
  const DataObject* record = table.Find(key, position);
  if (!record || languages.empty()) return nullptr;
  const std::string& text = record->Text(languages.front().column);
  return text.empty() ? nullptr : &text;
}

}  // namespace

TextBook::TextBook() : table_(ReadLangTable().value_or(BuiltInLangTable())) {}

engine::UIText& TextBook::Add(const std::string& key, engine::UIText& text) {
  const size_t index = entries_.size();
  if (const std::string* english = EnglishIn(table_, key, index)) {
    text.text = *english;
  } else {
    engine::Log::Warning("Interface: the language table has no text \"" + key +
                         "\"; it shows the English the game was built with");
    const std::string* builtIn = EnglishIn(BuiltInLangTable(), key, index);
    text.text = builtIn ? *builtIn : key;
  }
  entries_.push_back({key, text.ref<engine::UIText>()});
  return text;
}

std::string TextBook::English(const std::string& key) const {
  // By name only: an unnamed table's records belong to the texts at their places.
  const std::string* english = EnglishIn(table_, key, std::string::npos);
  return english ? *english : key;
}
