/*
 * Asks the scene's HitPops, if there is one, for a coin pop.
 */
#include "ui/CoinPopAtStart.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "ui/HitPops.h"

void CoinPopAtStart::Start() {
  if (auto pops = scene().FindObjectOfType<HitPops>()) pops->CoinAt(transform().position().xy());
}
