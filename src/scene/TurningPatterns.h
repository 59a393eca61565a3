#pragma once
// How targets turn: the nine patterns "1" to "9" that ordinary levels draw
// from (harder as the number grows), and one default pattern per boss. Every
// pattern loops and moves on by a full turn each loop, so every place on the
// target comes round to the crossbow.
#include "engine/anim/Animator.h"

namespace scene {

void AddTurningPatterns(engine::Animator& animator);
engine::AnimationClip BossTurning(int boss);

}  // namespace scene
