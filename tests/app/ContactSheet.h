#pragma once
// Screenshots side by side on one picture, each with its name underneath, for
// looking at many screens at a glance. Drawn by the engine in a scene of its
// own: make a sheet while no other scene runs.
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace contact_sheet {

struct Shot {
  std::string name;
  engine::Image image;  // any size of the 9:16 screen
};

// A halved copy (box filter), to keep many shots in memory.
engine::Image Half(const engine::Image& image);

// Up to kPerSheet shots in a grid under a title, at `outputWidth` pixels wide
// and as tall as their rows.
inline constexpr size_t kPerSheet = 30;
engine::Image Sheet(const std::string& title, const std::vector<Shot>& shots,
                    int outputWidth = 1080);

}  // namespace contact_sheet
