#pragma once
// The coins a level won fly to the counter once it is won. While a level is
// played the counter holds still for the coins struck on its target; after
// the win they rise from where the target was, one after another, and land
// on the counter's coin, which bounces at each; the first to land rolls the
// counter on (UpdateCoinUI) with a tally. Every other change of the coins
// (a purchase, a continue, an advertisement's reward) rolls the counter at
// once, and a lost or left level lets the held coins roll in.
//
// It counts the coins won in each stage too, for the boss-defeated popup.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}
class GameController;
class PlayerStats;
class UIControllerHelper;
namespace scene {
class SoundBank;
}

class CoinFlight : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CoinFlight";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kStartAfter = 0.7f;  // seconds from the win to the first coin leaving
  static constexpr float kStagger = 0.09f;    // between two coins leaving
  static constexpr float kFlightSeconds = 0.6f;

  engine::Ref<GameController> game;
  engine::Ref<PlayerStats> stats;
  engine::Ref<UIControllerHelper> helper;
  engine::Ref<scene::SoundBank> bank;
  engine::Ref<engine::RectTransform> field;        // the full screen the coins fly over
  engine::Ref<engine::RectTransform> counterCoin;  // where they land
  engine::Ref<engine::Animator> counterBounce;     // state "Pop"
  std::vector<engine::Ref<engine::Animator>>
      coins;  // each with an image; state "Fly" is made per flight

  // The player stats' coin event.
  void CoinsChanged();
  // A level's end (its OnLevelEndEvent).
  void LevelWon();
  // The game flow's level start, loss and run's end.
  void LevelStarted();
  void LetHeldCoinsIn();

  int coinsThisStage() const { return stageCoins_; }
  int coinsHeld() const { return held_; }

  void Awake() override;
  void Update() override;

 private:
  bool Holding() const;
  void Launch(size_t i);
  void Land(size_t i);

  int lastTotal_ = 0;
  int held_ = 0;        // coins struck that the counter does not show yet
  int stageCoins_ = 0;  // coins struck in the stage's levels so far
  bool flying_ = false;
  double wonAt_ = 0;
  size_t flown_ = 0, landed_ = 0, flightCount_ = 0;
};
