/*
 * Compares on enabling and every frame, writing only when the texts differ.
 */
#include "ui/FollowText.h"

#include "engine/ui/UIText.h"

void FollowText::Copy() {
  auto from = source;
  auto to = target;
  if (from && to && to->text != from->text) to->text = from->text;
}
