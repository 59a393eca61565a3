/*
 * Copies both captions into the switch's variants, off first, then gives the label the text and
 * font of the caption for the slider's state.
 */
#include "ui/SwitchLabelLanguage.h"

#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "ui/SwitchControll.h"

void SwitchLabelLanguage::Refresh() {
  auto c = control;
  auto off = offCaption;
  auto on = onCaption;
  if (!c || !off || !on) return;
  c->LabelVariants = {off->text, on->text};
  auto s = slider;
  if (auto label = c->Label; label && s) {
    const auto& shown = s->value() != 0 ? on : off;
    label->text = shown->text;
    label->font = shown->font;
  }
}
