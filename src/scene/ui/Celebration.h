#pragma once
// The end of the game celebrates: confetti drifting down the screen behind
// the card for as long as the popup is open, and a star that bursts in and
// then glows.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace celebration {

// Confetti over the whole of `backdrop` (a full-screen image), drawn above it
// and below whatever follows it; it falls while `backdrop` is active.
void AddConfetti(const engine::Ref<engine::Object>& backdrop);

// A gold star of `size` hung `top` pixels below the top centre of `parent`,
// with a soft glow behind it.
void AddStar(const engine::Ref<engine::Object>& parent, float size, float top);

}  // namespace celebration
