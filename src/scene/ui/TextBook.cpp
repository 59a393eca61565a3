#include "scene/ui/TextBook.h"

#include "engine/platform/Log.h"
#include "engine/ui/UIText.h"

namespace {

// The English of `key` in `table`, if it has a record of that name.
const std::string* EnglishIn(const DataLang& table, const std::string& key) {
  for (const auto& record : table.Texts) {
    if (record.Name == key) return &record.eng;
  }
  return nullptr;
}

}  // namespace

TextBook::TextBook() : table_(ReadLangTable().value_or(BuiltInLangTable())) {}

engine::UIText& TextBook::Add(const std::string& key, engine::UIText& text) {
  const size_t index = entries_.size();
  if (index < table_.Texts.size() && table_.Texts[index].Name == key) {
    text.text = table_.Texts[index].eng;
  } else {
    if (!outOfStep_) {
      engine::Log::Warning("Interface: language record " + std::to_string(index) + " should be \"" +
                           key +
                           "\"; from there on the table and the "
                           "interface are out of step");
    }
    outOfStep_ = true;
    const std::string* builtIn = EnglishIn(BuiltInLangTable(), key);
    text.text = builtIn ? *builtIn : key;
  }
  entries_.push_back({key, text.ref<engine::UIText>()});
  return text;
}

std::string TextBook::English(const std::string& key) const {
  const std::string* english = EnglishIn(table_, key);
  return english ? *english : key;
}
