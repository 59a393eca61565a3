#pragma once
// Runs the busy scene: counts the steps, launches a volley of five shots
// every 50 steps (the first on step 1), turns shots that hit into stuck
// arrows at their contact angle while there is room, and keeps the tally.
#include "BusyScene.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace busy {

class Shot;

class Volleys : public engine::Component {
 public:
  engine::Ref<engine::Object> target;
  engine::SpritePtr arrowSprite;  // null: nothing is drawn

  const Tally& tally() const { return tally_; }

  // Puts `arrow` (a body with its box) on the target at `degrees` in its frame.
  void Stick(engine::Object& arrow, float degrees);
  // A shot touched the target or a stuck arrow.
  void Hit(Shot& shot);
  // A shot rose out of the top.
  void Left(Shot& shot);

  void FixedUpdate() override;
  std::string_view TypeName() const override { return "Volleys"; }

 private:
  void Launch(float x);

  Tally tally_;
};

}  // namespace busy
