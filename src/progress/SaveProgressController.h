/*
 * Switches a row of icons so that at most the one picked by index is on.
 */
#pragma once
// On the save popup: shows the icon of the stage being saved.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SaveProgressController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SaveProgressController";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<engine::Ref<engine::Object>> icons;

  // Hides the whole row first, so an index outside the list, such as -1 or 3 of 3, leaves none
  // shown.
  void showIcons(int ind) {
    for (const auto& icon : icons) {
      if (auto i = icon) i->SetActive(false);
    }
    if (ind >= 0 && static_cast<size_t>(ind) < icons.size()) {
      if (auto shown = icons[static_cast<size_t>(ind)]) shown->SetActive(true);
    }
  }
};
