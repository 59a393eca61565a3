#pragma once
// Plays one clip picked at random from a list, at once or after a delay,
// only while sound is on.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class RandomSoundPlayer : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RandomSoundPlayer";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<std::shared_ptr<const engine::AudioClip>> clips;

  void Awake() override;
  void Play(float delay);

  const engine::OperationTable& Operations() const override;

 private:
  void DelayedPlay();
  engine::Ref<engine::AudioSource> Source;
  int counter = 0;
};
