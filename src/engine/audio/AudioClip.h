#pragma once
// A sound held in memory: mono float samples in [-1, 1] at a sample rate.
// Clips are shared (std::shared_ptr<const AudioClip>) between the sources
// that play them and the backend, which keeps its converted copy per clip.
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;

  float duration() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
  }
};

}  // namespace engine
