#pragma once
// Sound on or off, by one stored setting; mutes a list of sources by their
// volume and plays named one-shot sounds.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine
class SwitchControll;

enum class Sounds : int32_t { oneCoin = 0, click = 1 };

struct SoundElement {
  Sounds soundName = Sounds::oneCoin;
  engine::Ref<engine::AudioSource> source;
};

class SoundController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SoundController";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::Slider> switchSound;
  engine::Ref<SwitchControll> controll;
  bool EnableSound = true;
  std::vector<SoundElement> soundElements;
  std::vector<engine::Ref<engine::AudioSource>> sources;

  void Awake() override;
  void SwitchSound(float f);
  bool GetEnSound();
  void playSound(Sounds sound);

  const engine::OperationTable& Operations() const override;

 private:
  const std::string key_ = "PlayerPrefs_SoundsEnable";
  void SetVolumes(float volume);
  void SetSlider(float value);
};
