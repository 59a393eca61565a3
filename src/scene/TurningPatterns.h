#pragma once
// How targets turn: the nine patterns "1" to "9" that ordinary levels draw
// from (harder as the number grows), and one default pattern per boss. Every
// pattern loops. The uneven ones move on by a little less than a full turn
// each loop, so that their pauses and reversals fall on a different place of
// the target every time round and no place stays out of reach.
#include "engine/anim/Animator.h"

namespace scene {

void AddTurningPatterns(engine::Animator& animator);
// The boss of stage `boss` (0 to BossTurningCount() - 1; any other: the first).
engine::AnimationClip BossTurning(int boss);
int BossTurningCount();

}  // namespace scene
