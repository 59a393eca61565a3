#pragma once
// Translated texts for views made after the interface (the advertisements,
// the leaderboard) and for a text that changes its words by itself (the tap
// hint). The interface makes a hidden source text for each, laid out as it
// shows (its TextSlot), which the language manager fills at every change of
// language and the language table's checks measure; what shows it follows
// it. In a scene without the interface, the key's English from the table
// built into the game shows instead.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "scene/ui/UiKit.h"

struct TextSlot {
  const char* key;  // names the language table's record
  ui_kit::TextLook look;
  engine::Vec2 box;
};

class TextSources : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TextSources";
  std::string_view TypeName() const override { return kTypeName; }

  // Registers a hidden source for each of `slots`, in order, under `parent`.
  static void Build(TextBook& book, const engine::Ref<engine::Object>& parent,
                    const std::vector<TextSlot>& slots);

  // `shown` shows the text of `key` in the player's language, and follows it.
  static void Follow(engine::UIText& shown, const std::string& key);
  // Reads the text of `key` in the player's language at every call.
  static std::function<std::string()> Reader(const engine::Scene& scene, const std::string& key);

  // The source of `key`, or empty.
  engine::Ref<engine::UIText> Find(const std::string& key) const;

 private:
  std::vector<std::pair<std::string, engine::Ref<engine::UIText>>> sources_;
};
