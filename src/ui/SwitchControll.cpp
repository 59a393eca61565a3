/*
 * Keeps the slider, its label and the sound setting in step, with any nonzero slider value
 * counting as on.
 */
#include "ui/SwitchControll.h"

#include "common/SingletonObj.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "ui/SoundController.h"

namespace {
void ApplySwitch(float value) {
  if (SoundController* sound = SingletonObj<SoundController>::Instance()) sound->SwitchSound(value);
}
}  // namespace

void SwitchControll::ShowVariant(size_t index) {
  if (auto label = Label; label && index < LabelVariants.size()) {
    label->text = LabelVariants[index];
  }
}

void SwitchControll::SetText(engine::Slider& slider) {
  ShowVariant(slider.value() != 0 ? 1 : 0);
  ApplySwitch(slider.value());
}

// The slider is set without notification, so label and sound are updated here directly: 0 becomes
// 1, and 0.3 becomes 0.
void SwitchControll::OnClickSwitch(engine::Slider& slider) {
  const float next = slider.value() != 0 ? 0.0f : 1.0f;
  slider.SetValueWithoutNotify(next);
  ShowVariant(next != 0 ? 1 : 0);
  ApplySwitch(next);
}
