#pragma once
// What the boss-defeated popup tells at each opening: which stage was
// cleared, the coins its levels won, and the look of the stage that comes
// next (its colours and its first target).
#include "engine/core/Component.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine
class CoinFlight;
class GameController;

class StageCleared : public engine::Component {
 public:
  static constexpr const char* kTypeName = "StageCleared";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<GameController> game;
  engine::Ref<CoinFlight> coins;
  engine::Ref<engine::UIText>
      clearedWords;  // hidden: "Stage {0} cleared!" in the player's language
  engine::Ref<engine::UIText> cleared, coinsWon;
  engine::Ref<engine::UIImage> nextBackdrop, nextTarget;

  // Tells the stage in play; done at every level's start too, so that the
  // pictures are painted before the popup first shows them.
  void Fill();
  void OnEnable() override { Fill(); }
};
