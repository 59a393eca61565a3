#pragma once
// The small motions around the target that make a level feel alive: the
// target and its shadow pop in when a level starts and the target flinches at
// each hit; the shadow goes with a broken target; coins fade in; the waiting
// arrow slides into the crossbow; a boss's stuck arrows fall away with its
// pieces. Only pictures move: colliders stay where the game put them.
#include "engine/anim/Animator.h"

class LevelController;

namespace scene {

// States of the target's picture: "Arrive" (its default) and "Flinch".
void AddTargetMotion(engine::Animator& look);
// States of the shadow: "Arrive" (its default) and "Vanish".
void AddShadowMotion(engine::Animator& shadow);
// A coin's default state: it fades in as the target arrives.
engine::AnimationClip CoinAppear();
// An arrow's default state: its pictures slide forward into place.
engine::AnimationClip ArrowLoad();

// A beaten boss keeps the arrows that stuck in it: they leave the target and
// fall away, spinning, with its pieces.
void ReleaseStuckArrows(LevelController& level);

}  // namespace scene
