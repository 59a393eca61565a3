#pragma once
// The moment an ordinary level is won, on the heads-up display: a word of
// praise pops up where the target was and fades before the next target
// arrives, and the stage's dot for the level now reached lights with a pop
// (the boss's mark pulses when the boss comes next). The praise words are
// translated texts of their own, kept hidden; one is shown in turn.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class UIText;
}  // namespace engine
class GameController;
class UIControllerHelper;

class WinCheer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "WinCheer";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<GameController> game;
  engine::Ref<UIControllerHelper> helper;               // its rows of level dots
  std::vector<engine::Ref<engine::Animator>> bossDots;  // per stage; state "Pop"
  engine::Ref<engine::UIText> word;
  engine::Ref<engine::Animator> wordMotion;  // state "Cheer"
  std::vector<engine::Ref<engine::UIText>> words;

  // A level's end (its OnLevelEndEvent); a boss's is left to its own popup.
  void LevelWon();

 private:
  void LightNextDot(const GameController& g);
  void Praise(const GameController& g);
};
