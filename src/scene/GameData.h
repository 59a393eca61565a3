#pragma once
// The numbers of the scene that live in assets/ so that they can be tuned
// without a rebuild: the six stages and the shop's catalogue. Both files are
// checked when they are read: a value the game cannot use is a fault that
// names the file, the record and the field.
#include <string>
#include <string_view>
#include <vector>

#include "common/LevelPreference.h"
#include "progress/PurchaseElement.h"

class ShopController;

namespace scene {

struct Catalogue {
  std::vector<PurchaseElement> crossbows, arrows;
  std::vector<int> speeds, speedsInShop;  // by crossbow
};

// The stages from the text of stages.json; every fault is added to `faults`.
std::vector<LevelPreference> ReadStages(std::string_view text, std::vector<std::string>& faults);
// The shop's items from the text of catalogue.json; every fault is added to `faults`.
Catalogue ReadCatalogue(std::string_view text, std::vector<std::string>& faults);

// Reads both files and settings.json (GameSettings.h) and logs every
// fault; false when there is any, and the game must not start.
bool GameDataIsSound();

// A hash of the data files that shape play (RunRecording.h): a recorded run
// replays only with the files it was played with.
std::string PlayDataHash();

// The stages of assets/stages.json; empty (and a log line) when unusable.
std::vector<LevelPreference> LoadStages();
// Fills the catalogues and speed tables from assets/catalogue.json; nothing
// (and a log line) when it is unusable.
void LoadCatalogue(ShopController& shop);

}  // namespace scene
