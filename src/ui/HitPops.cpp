/*
 * Moves a label to a world point and restarts its turn-taking motion, with separate counters for
 * points and coins.
 */
#include "ui/HitPops.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void HitPops::PointAt(engine::Vec2 world) {
  PopAt(points, nextPoint_, world);
}

void HitPops::CoinAt(engine::Vec2 world) {
  PopAt(coins, nextCoin_, world);
}

void HitPops::PopAt(std::vector<Pop>& pops, size_t& next, engine::Vec2 world) {
  auto camera = engine::Camera::Main(scene());
  auto area = field;
  if (pops.empty() || !camera || !area || !object().activeInHierarchy()) return;
  // The counter only grows and the remainder picks the label: 3 labels go 0, 1, 2, 0. An entry
  // lacking a part still uses up its turn.
  const Pop& pop = pops[next++ % pops.size()];
  auto at = pop.at;
  auto motion = pop.motion;
  if (!at || !motion) return;
  const engine::Rect whole = area->WorldRect();
  const engine::Vec2 screen = camera->WorldToScreen(world);
  // Taken relative to the field's corner.
  at->SetAnchoredPosition({screen.x - whole.x, screen.y - whole.y});
  motion->Play("Pop");
}
