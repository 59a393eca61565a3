#pragma once
// The moment a level is won, on the heads-up display: a word of praise pops
// up where the target was and fades before the next target comes in; a
// little later the stage's dot for the level won fills with a pop, and then
// the dot of the next level lights up (the boss's mark pulses when the boss
// comes next). A beaten boss gets a word of its own and its skull pops. The
// words are translated texts of their own, kept hidden; one is shown in turn.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class UIText;
}  // namespace engine
class GameController;
class UIControllerHelper;
namespace scene {
class SoundBank;
}

class WinCheer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "WinCheer";
  std::string_view TypeName() const override { return kTypeName; }

  // Seconds after the win, once the coins have landed.
  static constexpr float kDotFillsAt = 1.9f;
  static constexpr float kNextDotAt = 2.5f;

  engine::Ref<GameController> game;
  engine::Ref<UIControllerHelper> helper;  // its rows of level dots
  engine::Ref<scene::SoundBank> bank;
  std::vector<engine::Ref<engine::Animator>> bossDots;  // per stage; state "Pop"
  engine::Ref<engine::UIText> word;
  engine::Ref<engine::Animator> wordMotion;  // state "Cheer"
  std::vector<engine::Ref<engine::UIText>> words;
  engine::Ref<engine::UIText> bossWord;
  engine::Ref<engine::Animator> bossSkull;  // the boss marker's; state "Pop"

  // A level's end (its OnLevelEndEvent).
  void LevelWon();
  // A level's start: what is still to come of the last moment is dropped.
  void LevelStarted() { step_ = Step::None; }

  void Update() override;

 private:
  enum class Step { None, Fill, LightNext };
  void FillWonDot();
  void LightNextDot();
  void Praise(const engine::Ref<engine::UIText>& chosen);

  Step step_ = Step::None;
  double wonAt_ = 0;
  int stage_ = 0, won_ = 0;  // the stage and the position of the level won
};
