#pragma once
// Paints what a run's first level shows ahead while the menu is up, once the
// player's stored choices have been read (their Awake may mend them).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameController;
class PlayerStats;

namespace scene {

class FirstLooksAhead : public engine::Component {
 public:
  engine::Ref<PlayerStats> stats;
  engine::Ref<GameController> game;

  void Start() override;
  std::string_view TypeName() const override { return "FirstLooksAhead"; }
};

}  // namespace scene
