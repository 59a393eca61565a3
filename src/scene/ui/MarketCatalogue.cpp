/*
 * Turns the JSON with the shop's texts into lists ordered by language. LoadCatalogueTexts reads
 * the resource and passes it to ParseCatalogueTexts, which maps it onto the plain structs of
 * texts_file and converts those into details and banner entries. A failure in either step is
 * logged and yields empty lists.
 */
#include "scene/ui/MarketCatalogue.h"

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

namespace market {

// Named, not anonymous: the mapping macros also define writers that nothing
// calls, which clang would report as unused.
namespace texts_file {

struct LocalText {
  std::string en, de, es, ru;
  // By language index; a missing translation falls back to English.
  std::vector<std::string> InLanguageOrder() const {
    // The order must match kTextLanguages, because ParseCatalogueTexts pairs the two by index. An
    // empty German text beside the English "Bow" becomes "Bow"; if the English is empty too, the
    // entry stays empty.
    std::vector<std::string> texts{en, de, es, ru};
    for (auto& text : texts) {
      if (text.empty()) text = en;
    }
    return texts;
  }
};
// A key absent from the JSON leaves its field at the default, so a missing translation arrives as
// an empty string and meets the fallback above.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalText, en, de, es, ru)

struct ItemTexts {
  LocalText name, description;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemTexts, name, description)

struct TextsFile {
  std::vector<ItemTexts> crossbows, arrows;
  LocalText notEnoughCoins;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TextsFile, crossbows, arrows, notEnoughCoins)

std::vector<Detail> Details(const std::vector<ItemTexts>& items) {
  std::vector<Detail> details;
  for (const auto& item : items) {
    details.push_back({nullptr, item.name.InLanguageOrder(), item.description.InLanguageOrder()});
  }
  return details;
}

}  // namespace texts_file

using texts_file::TextsFile;

CatalogueTexts ParseCatalogueTexts(std::string_view json) {
  std::string error;
  const auto file = engine::FromJson<TextsFile>(json, &error);
  if (!file) {
    engine::Log::Error("Market: the catalogue's texts cannot be read (" + error + ")");
    return {};
  }
  CatalogueTexts texts{Details(file->crossbows), Details(file->arrows), {}};
  const auto banner = file->notEnoughCoins.InLanguageOrder();
  for (size_t g = 0; g < banner.size(); ++g) {
    texts.notEnoughCoins.push_back({kTextLanguages[g], banner[g]});
  }
  return texts;
}

CatalogueTexts LoadCatalogueTexts() {
  const auto text = engine::LoadTextResource("catalogue");
  if (!text) {
    engine::Log::Error("Market: assets/catalogue.json is missing; the items have no texts");
    return {};
  }
  return ParseCatalogueTexts(*text);
}

}  // namespace market
