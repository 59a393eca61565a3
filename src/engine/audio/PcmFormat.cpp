/*
 * Converts a mono float clip to raw PCM bytes, one output frame at a time. Each frame is
 * interpolated from the clip at its own position, encoded as a bit pattern of the target type,
 * split into bytes in the requested order and copied to every channel. Rates or channel counts
 * that are not positive, and clips without samples, give an empty result.
 */
#include "engine/audio/PcmFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// The sample as the bit pattern of one sample of `type` (low bits used).
uint32_t Encode(float v, SampleType type) {
  // Without the clamp, a sample beyond full scale would not fit the integer types below.
  v = std::clamp(v, -1.0f, 1.0f);
  switch (type) {
    case SampleType::U8:
      // Silence sits at 128: -1 becomes 1 and +1 becomes 255.
      return static_cast<uint32_t>(std::lround(v * 127.0f + 128.0f));
    case SampleType::S8:
      // Going through the unsigned type keeps the sign from filling the upper bits: -1 gives 0x81.
      return static_cast<uint8_t>(static_cast<int8_t>(std::lround(v * 127.0f)));
    case SampleType::U16:
      return static_cast<uint32_t>(std::lround(v * 32767.0f + 32768.0f));
    case SampleType::S16:
      return static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f)));
    case SampleType::S32:
      // Scaled in double, because float would round the factor up to 2147483648, which overflows
      // int32_t at full scale.
      return static_cast<uint32_t>(static_cast<int32_t>(std::llround(v * 2147483647.0)));
    case SampleType::F32: {
      uint32_t bits;  // std::bit_cast is missing from the browser build's libc++
      std::memcpy(&bits, &v, sizeof bits);
      return bits;
    }
  }
  return 0;
}

float SampleAt(const AudioClip& clip, double position) {
  const size_t n = clip.samples.size();
  const size_t i = static_cast<size_t>(position);
  // Holds the last sample at the end, where there is no next one to blend with. The clip must not
  // be empty, or n - 1 would wrap around.
  if (i + 1 >= n) return clip.samples[n - 1];
  const float f = static_cast<float>(position - static_cast<double>(i));
  return clip.samples[i] + (clip.samples[i + 1] - clip.samples[i]) * f;
}

}  // namespace

int PcmFormat::bytesPerSample() const {
  switch (type) {
    case SampleType::U8:
    case SampleType::S8:
      return 1;
    case SampleType::U16:
    case SampleType::S16:
      return 2;
    case SampleType::S32:
    case SampleType::F32:
      return 4;
  }
  return 0;
}

std::string PcmFormat::Describe() const {
  static constexpr const char* kNames[] = {"U8", "S8", "U16", "S16", "S32", "F32"};
  std::string text = std::to_string(sampleRate) + " Hz " + kNames[static_cast<int>(type)];
  if (bytesPerSample() > 1) text += bigEndian ? "BE" : "LE";
  return text + " x" + std::to_string(channels);
}

std::vector<uint8_t> ConvertPcm(const AudioClip& clip, const PcmFormat& format) {
  if (format.channels <= 0 || format.sampleRate <= 0 || clip.sampleRate <= 0 ||
      clip.samples.empty()) {
    return {};
  }
  // Source samples per output frame: from 22050 to 44100 Hz it is 0.5, so 100 samples become 200
  // frames.
  const double step = static_cast<double>(clip.sampleRate) / format.sampleRate;
  const size_t frames =
      static_cast<size_t>(std::llround(static_cast<double>(clip.samples.size()) / step));
  const int width = format.bytesPerSample();
  std::vector<uint8_t> out(frames * static_cast<size_t>(format.channels * width));
  uint8_t* at = out.data();
  for (size_t frame = 0; frame < frames; ++frame) {
    const uint32_t bits = Encode(SampleAt(clip, static_cast<double>(frame) * step), format.type);
    uint8_t bytes[4];
    for (int b = 0; b < width; ++b) {
      // For the 16-bit value 0x1234, little endian writes 34 12 and big endian 12 34.
      bytes[b] = static_cast<uint8_t>(bits >> (8 * (format.bigEndian ? width - 1 - b : b)));
    }
    for (int c = 0; c < format.channels; ++c, at += width) std::memcpy(at, bytes, width);
  }
  return out;
}

}  // namespace engine
