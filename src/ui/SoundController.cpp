/*
 * Links one stored number to EnableSound, the slider and the volumes of the sources. Awake loads
 * it, SwitchSound applies and stores a new value, and GetEnSound reads it again and reapplies it.
 * playSound asks EnableSound itself, so its sounds stay silent even if their sources are not in
 * the muted list.
 */
#include "ui/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Slider.h"
#include "ui/SwitchControll.h"

void SoundController::Awake() {
  auto& store = engine::Platform::prefs();
  if (store.HasKey(key_)) {
    const int stored = store.GetInt(key_);
    SetSlider(static_cast<float>(stored));
    EnableSound = stored != 0;
  } else {
    store.SetInt(key_, 1);
    SetSlider(1);
  }
  if (auto label = controll) {
    if (auto slider = switchSound) label->SetText(*slider);
  } else {
    // With no label set, this call sets the volumes and writes the setting back as 0 or 1.
    SwitchSound(EnableSound ? 1 : 0);
  }
}

void SoundController::SetSlider(float value) {
  // Without a notification, showing a stored value is not taken for a change made on the slider.
  if (auto slider = switchSound) slider->SetValueWithoutNotify(value);
}

void SoundController::SetVolumes(float volume) {
  for (const auto& source : sources) {
    if (auto s = source) s->SetVolume(volume);
  }
}

void SoundController::SwitchSound(float f) {
  EnableSound = f != 0;
  SetVolumes(EnableSound ? 1.0f : 0.0f);
  engine::Platform::prefs().SetInt(key_, static_cast<int>(f));
}

bool SoundController::GetEnSound() {
  auto& store = engine::Platform::prefs();
  // A missing key counts as on and is stored as 1, so the next call finds it and takes the path
  // below.
  if (!store.HasKey(key_)) {
    store.SetInt(key_, 1);
    SetSlider(1);
    EnableSound = true;
    SetVolumes(1);
    return true;
  }
  const int stored = store.GetInt(key_);
  SetSlider(static_cast<float>(stored));
  EnableSound = stored != 0;
  SetVolumes(EnableSound ? 1.0f : 0.0f);
  return EnableSound;
}

void SoundController::playSound(Sounds sound) {
  if (!EnableSound) return;
  for (const auto& element : soundElements) {
    // The search goes on after a match, so elements that share a name all play.
    if (element.soundName != sound) continue;
    if (auto source = element.source) source->Play();
  }
}

const engine::OperationTable& SoundController::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<SoundController>(
      {{"SwitchSound", engine::Op(&SoundController::SwitchSound)}}, &Component::Operations());
  return table;
}
