#pragma once
// The next target comes into place during the last second before its level
// starts, instead of appearing with it: once a won level's next one is on
// its way (the game flow's StartGame pending), its target drops in from
// above and settles where the level will put it, with its shadow, and the
// level starts with its target already there. A boss beaten leads to its
// popups instead, and a run left on the way shows nothing.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

class GameController;

namespace scene {

class NextTargetPreview : public engine::Component {
 public:
  engine::Ref<GameController> game;
  engine::Ref<engine::SpriteRenderer> look, shadow;
  engine::Ref<engine::Animator> motion;  // "Come" is made as the target comes

  // The game flow's OnGameStart: the level's own target takes over.
  void LevelStarted();
  void Update() override;
  bool shown() const { return shown_; }
  void ShowParts(bool shown);
  std::string_view TypeName() const override { return "NextTargetPreview"; }

 private:
  void Show(const GameController& g);
  void Hide();
  bool shown_ = false;
};

// The preview on an object of its own; call inside a build scope.
NextTargetPreview& BuildNextTargetPreview(engine::Scene& scene, GameController& game);

}  // namespace scene
