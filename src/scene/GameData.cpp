#include "scene/GameData.h"

#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "progress/ShopController.h"

namespace scene {

namespace {

struct StagesFile {
  std::vector<LevelPreference> stages;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StagesFile, stages)

struct CatalogueEntry {
  std::string PlayerPrefId;
  int StatePurchase = 0;
  float CoinPrica = 200;
  std::string kind = "Crossbow";
  int speed = 0;
  int speedInShop = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CatalogueEntry, PlayerPrefId, StatePurchase,
                                                CoinPrica, kind, speed, speedInShop)

struct CatalogueFile {
  std::vector<CatalogueEntry> crossbows;
  std::vector<CatalogueEntry> arrows;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CatalogueFile, crossbows, arrows)

template <class T>
std::optional<T> Read(const char* resource) {
  const auto text = engine::LoadTextResource(resource);
  if (!text) {
    engine::Log::Error(std::string("game data: ") + resource + " is missing");
    return std::nullopt;
  }
  std::string error;
  auto data = engine::FromJson<T>(*text, &error);
  if (!data) engine::Log::Error(std::string("game data: ") + resource + ": " + error);
  return data;
}

PurchaseType KindOf(const std::string& kind) {
  if (kind == "Arrow") return PurchaseType::Arrow;
  if (kind == "PaydArrow") return PurchaseType::PaydArrow;
  return PurchaseType::Crossbow;
}

PurchaseElement Element(const CatalogueEntry& entry) {
  PurchaseElement e;
  e.PlayerPrefId = entry.PlayerPrefId;
  e.StatePurchase = entry.StatePurchase;
  e.CoinPrica = entry.CoinPrica;
  e.kind = KindOf(entry.kind);
  return e;
}

}  // namespace

std::vector<LevelPreference> LoadStages() {
  auto file = Read<StagesFile>("stages");
  return file ? file->stages : std::vector<LevelPreference>{};
}

void LoadCatalogue(ShopController& shop) {
  auto file = Read<CatalogueFile>("catalogue");
  if (!file) return;
  for (const auto& entry : file->crossbows) {
    shop.CrossBows.push_back(Element(entry));
    shop.CrossbowsSpeed.push_back(entry.speed);
    shop.CrossbowsSpeedInShop.push_back(entry.speedInShop);
  }
  for (const auto& entry : file->arrows) shop.Arrows.push_back(Element(entry));
}

}  // namespace scene
