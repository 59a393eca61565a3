#pragma once
// Device sample formats, and the conversion of a clip into one. The mixer
// plays raw buffers as they are, so every clip is converted into exactly the
// format the device reports: rate, sample type, byte order and channels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class SampleType { U8, S8, U16, S16, S32, F32 };

struct PcmFormat {
  int sampleRate = 44100;
  SampleType type = SampleType::S16;
  bool bigEndian = false;
  int channels = 2;

  int bytesPerSample() const;
  std::string Describe() const;  // "44100 Hz S16LE x2"
};

// The clip resampled (linearly) to the format's rate, each frame repeated on
// every channel. Empty when the format cannot be played (no channels, no rate).
std::vector<uint8_t> ConvertPcm(const AudioClip& clip, const PcmFormat& format);

}  // namespace engine
