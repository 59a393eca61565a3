// catalogue.json, read for the shop's items and for their texts; a file read
// without a fault gives every crossbow a speed and every item its texts.
#include "Harness.h"
#include "scene/GameData.h"
#include "scene/ui/MarketCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  const std::string text = fuzz::Text(data, size);
  const market::CatalogueTexts texts = market::ParseCatalogueTexts(text);
  std::vector<std::string> faults;
  const scene::Catalogue catalogue = scene::ReadCatalogue(text, faults);
  if (!faults.empty()) return 0;
  if (catalogue.speeds.size() != catalogue.crossbows.size()) __builtin_trap();
  if (texts.crossbows.size() != catalogue.crossbows.size() ||
      texts.arrows.size() != catalogue.arrows.size() || texts.notEnoughCoins.empty()) {
    __builtin_trap();
  }
  for (const int speed : catalogue.speeds) {
    if (speed <= 0) __builtin_trap();
  }
  return 0;
}
