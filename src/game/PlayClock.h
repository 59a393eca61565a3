#pragma once
// Holds the game's clock still through the game flow's own time scale, which
// it applies every frame: while a full-screen advertisement covers the game,
// and for the few frames of a hit-stop, the moment a level's last arrow
// lands. Each reason holds on its own; the clock runs again, at the scale it
// had, once none holds it. A hit-stop counts whole frames, so it lasts alike
// at any frame rate and in a replay.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameController;

class PlayClock : public engine::Component {
 public:
  enum Reason : unsigned { kAdvertisement = 1, kHitStop = 2 };

  engine::Ref<GameController> game;

  // The clock on the game flow's object, made there the first time.
  static PlayClock& Of(GameController& game);

  void Hold(Reason reason, bool held);
  // Holds the clock for the next `frames` frames.
  void HitStop(int frames);
  bool held() const { return holds_ != 0; }

  void Update() override;
  std::string_view TypeName() const override { return "PlayClock"; }

 private:
  unsigned holds_ = 0;
  float scale_ = 1;  // the time scale the clock had before the first hold
  int stopFrames_ = 0;
};
