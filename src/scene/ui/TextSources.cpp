/*
 * Keeps one hidden text per key and lets other views borrow its words. Build lays the texts out
 * under a holder object and records them by key; Follow and Reader look a key up in the scene's
 * TextSources and tie themselves to the text they find. Where there is none, both settle for fixed
 * English.
 */
#include "scene/ui/TextSources.h"

#include "common/Languages.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "ui/DataLang.h"
#include "ui/FollowText.h"

namespace {

std::string BuiltInEnglish(const std::string& key) {
  const auto& languages = Languages();
  for (const DataObject& record : BuiltInLangTable().Texts) {
    // English is read from the column of the first language in the list. With an empty list there
    // is no such column, so a key that exists also ends in the logged error and an empty string.
    if (record.Name == key && !languages.empty()) return record.Text(languages.front().column);
  }
  engine::Log::Error("Interface: the language table has no text \"" + key + "\"");
  return {};
}

engine::Ref<engine::UIText> SourceOf(const engine::Scene& scene, const std::string& key) {
  // Build deactivates the holder, so the search has to take in inactive objects.
  auto sources = scene.FindObjectOfType<TextSources>(true);
  return sources ? sources->Find(key) : engine::Ref<engine::UIText>();
}

}  // namespace

void TextSources::Build(TextBook& book, const engine::Ref<engine::Object>& parent,
                        const std::vector<TextSlot>& slots) {
  engine::RectTransform& holder = engine::CreateRect(parent, "TextSources");
  auto& sources = holder.object().AddComponent<TextSources>();
  for (const TextSlot& slot : slots) {
    engine::UIText& text = ui_kit::Translated(book, slot.key, holder.object().ref(),
                                              std::string(slot.key) + "Source", slot.look);
    text.rectTransform()->SetSize(slot.box);
    sources.sources_.emplace_back(slot.key, text.ref<engine::UIText>());
  }
  holder.object().SetActive(false);
}

engine::Ref<engine::UIText> TextSources::Find(const std::string& key) const {
  for (const auto& [name, text] : sources_) {
    if (name == key) return text;
  }
  return {};
}

void TextSources::Follow(engine::UIText& shown, const std::string& key) {
  auto source = SourceOf(shown.scene(), key);
  if (!source) {
    shown.text = BuiltInEnglish(key);
    return;
  }
  shown.text = source->text;
  auto& follow = shown.object().AddComponent<FollowText>();
  follow.source = source;
  follow.target = shown.ref<engine::UIText>();
}

std::function<std::string()> TextSources::Reader(const engine::Scene& scene,
                                                 const std::string& key) {
  auto source = SourceOf(scene, key);
  if (!source) return [english = BuiltInEnglish(key)] { return english; };
  // The English fallback is chosen once, when the reader is made; a source that is gone later
  // reads as an empty string.
  return [source] {
    auto text = source;
    return text ? text->text : std::string();
  };
}
