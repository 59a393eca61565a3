/*
 * Sends Volleys at most one report, hit or exit, whichever comes first.
 */
#include "Shot.h"

#include "Layout.h"
#include "Volleys.h"
#include "engine/core/Object.h"

namespace busy {

void Shot::OnCollisionEnter2D(engine::Collider2D&) {
  if (done) return;
  // Set before reporting, so later contacts are ignored.
  done = true;
  if (auto v = volleys) v->Hit(*this);
}

void Shot::FixedUpdate() {
  if (done || transform().position().y <= kTopY) return;
  done = true;
  if (auto v = volleys) v->Left(*this);
}

}  // namespace busy
