/*
 * Moves the partner along x only, keeping its anchored y.
 */
#include "ui/RowPartner.h"

#include "engine/ui/RectTransform.h"

void RowPartner::MovePartner(float x) {
  if (auto rect = partner) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}
