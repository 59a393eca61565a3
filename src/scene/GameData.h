#pragma once
// The numbers of the scene that live in assets/ so that they can be tuned
// without a rebuild: the six stages and the shop's catalogue.
#include <vector>

#include "common/LevelPreference.h"

class ShopController;

namespace scene {

// The stages of assets/stages.json; empty (and a log line) when unreadable.
std::vector<LevelPreference> LoadStages();
// Fills the catalogues and speed tables from assets/catalogue.json.
void LoadCatalogue(ShopController& shop);

}  // namespace scene
