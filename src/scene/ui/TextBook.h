#pragma once
// The interface's translated texts: the k-th text added is element k of
// UIManagerLang's translateList and reads the record of assets/Lang.json
// named by its key. Each text starts with its record's English so that it
// reads right before the language manager fills it. A table that cannot be
// read, or has no record of a key (logged), gives the text its English from
// the table built into the game.
#include <string>
#include <vector>

#include "ui/DataLang.h"
#include "ui/TranslateObj.h"

namespace engine {
class UIText;
}

class TextBook {
 public:
  TextBook();

  // Appends `text` under `key`; returns it for chaining.
  engine::UIText& Add(const std::string& key, engine::UIText& text);
  // The English of `key` in the table, or the key itself.
  std::string English(const std::string& key) const;

  const std::vector<TranslateObj>& entries() const { return entries_; }

 private:
  DataLang table_;
  std::vector<TranslateObj> entries_;
};
