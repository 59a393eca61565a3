#pragma once
// Where the game keeps its files on the desktop.
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/spinbolt, else $HOME/.local/share/spinbolt, else ./spinbolt-data.
std::filesystem::path DefaultDataDir();

}  // namespace engine
