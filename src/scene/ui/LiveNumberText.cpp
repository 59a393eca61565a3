/*
 * Subscribes a coin text to the coin event and rewrites the number on request; a run-points text
 * hears no event and depends on being enabled again.
 */
#include "scene/ui/LiveNumberText.h"

#include <string>

#include "engine/ui/UIText.h"
#include "progress/PlayerStats.h"

void LiveNumberText::Awake() {
  if (auto s = stats; s && source == Source::Coins) {
    s->CoinEvent.AddListener(ref<LiveNumberText>(), &LiveNumberText::Refresh);
  }
}

void LiveNumberText::Refresh() {
  auto s = stats;
  auto text = target;
  if (!s || !text) return;
  const int value = source == Source::Coins ? s->GetCurCoinsAmount() : s->CurPoints;
  text->text = std::to_string(value);
}
