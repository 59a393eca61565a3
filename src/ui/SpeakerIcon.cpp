/*
 * Picks the image's sprite from the slider: any nonzero value counts as on.
 */
#include "ui/SpeakerIcon.h"

#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"

void SpeakerIcon::Refresh() {
  auto s = slider;
  if (auto shown = image; shown && s) shown->sprite = s->value() != 0 ? on : off;
}
