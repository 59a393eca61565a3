#pragma once
// The small motions around the target that make a level feel alive: the
// target and its shadow pop in when a level starts and the target flinches
// and squashes at each hit; the shadow goes with a broken target; coins fade in; the waiting
// arrow slides into the crossbow; a boss's stuck arrows fall away with its
// pieces. The flinch moves the whole target, with everything stuck in it and
// their colliders; the others move only pictures.
#include "engine/anim/Animator.h"

class BulletController;
class LevelController;

namespace scene {

// The states of the target's picture: "Arrive" (its default), "Squash" (a
// hit) and "Settled" (in place at once, when it came in another way).
void AddTargetMotion(engine::Animator& look);
// Squashes the picture, unless it is still arriving.
void Squash(engine::Animator& look);
// The state "Flinch" of the mount that carries the turning target, resting at
// `rest`: knocked back by a hit, it springs back into place.
void AddFlinch(engine::Animator& mount, engine::Vec2 rest);
// States of the shadow: "Arrive" (its default), "Vanish" and "Settled".
void AddShadowMotion(engine::Animator& shadow);
// A coin's default state: it fades in as the target arrives.
engine::AnimationClip CoinAppear();
// An arrow's default state: its pictures slide forward into place.
engine::AnimationClip ArrowLoad();
// Its pictures in place at once.
engine::AnimationClip ArrowLoaded();
// An arrow fired before its pictures slid into place has them there at once,
// so that they fly where it flies.
void EndLoadSlide(BulletController& arrow);

// A beaten boss keeps the arrows that stuck in it: they leave the target and
// fall away, spinning, with its pieces.
void ReleaseStuckArrows(LevelController& level);

}  // namespace scene
