/*
 * Checks ConvertPcm, which turns a mono float clip into the raw bytes a device format asks for.
 * The tests cover output size, sample encoding and byte order, copying to every channel, linear
 * resampling, and input that cannot be played.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "engine/audio/PcmFormat.h"

namespace engine {
namespace {

AudioClip ClipOf(std::vector<float> samples, int rate = 44100) {
  return {"test", rate, std::move(samples)};
}

TEST(PcmFormatTest, ConvertedLengthMatchesFormatAndRate) {
  const AudioClip clip = ClipOf(std::vector<float>(4410, 0.25f));  // 0.1 s
  // Expected bytes are frames * bytes per sample * channels. Frames follow the device rate: 0.1 s
  // is 4410 at 44100 but 4800 at 48000.
  struct Case {
    PcmFormat format;
    size_t bytes;
  } cases[] = {
      {{44100, SampleType::S16, false, 2}, 4410 * 2 * 2},
      {{44100, SampleType::F32, false, 2}, 4410 * 4 * 2},
      {{44100, SampleType::F32, true, 1}, 4410 * 4},
      {{44100, SampleType::U8, false, 1}, 4410},
      {{48000, SampleType::S16, false, 2}, 4800 * 2 * 2},
      {{22050, SampleType::S32, false, 6}, 2205 * 4 * 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format.Describe());
    EXPECT_EQ(ConvertPcm(clip, c.format).size(), c.bytes);
  }
}

TEST(PcmFormatTest, SamplesAreEncodedInTheDeviceByteOrderOnEveryChannel) {
  const AudioClip clip = ClipOf({1.0f, -1.0f, 0.5f});
  const auto le = ConvertPcm(clip, {44100, SampleType::S16, false, 2});
  // The 16-bit scale is symmetric, 32767 both ways: 1 gives 0x7FFF, -1 gives 0x8001 rather than
  // 0x8000, and 0.5 rounds up to 0x4000. Each value appears twice, once per channel.
  EXPECT_EQ(le, (std::vector<uint8_t>{0xFF, 0x7F, 0xFF, 0x7F, 0x01, 0x80, 0x01, 0x80, 0x00, 0x40,
                                      0x00, 0x40}));
  const auto be = ConvertPcm(clip, {44100, SampleType::S16, true, 1});
  EXPECT_EQ(be, (std::vector<uint8_t>{0x7F, 0xFF, 0x80, 0x01, 0x40, 0x00}));
  const auto u8 = ConvertPcm(ClipOf({0.0f, 1.0f, -1.0f}), {44100, SampleType::U8, false, 1});
  // Unsigned bytes centre on 128 with a scale of 127, so -1 becomes 1, not 0.
  EXPECT_EQ(u8, (std::vector<uint8_t>{128, 255, 1}));

  const auto f32 = ConvertPcm(clip, {44100, SampleType::F32, false, 2});
  ASSERT_EQ(f32.size(), 3u * 2 * 4);
  const uint32_t bits = std::bit_cast<uint32_t>(0.5f);
  const uint8_t expected[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                               static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
  // The third frame starts at byte 2 frames * 2 channels * 4 bytes = 16.
  EXPECT_EQ(std::memcmp(&f32[16], expected, 4), 0);
  EXPECT_EQ(std::memcmp(&f32[20], expected, 4), 0) << "the second channel repeats the first";
}

TEST(PcmFormatTest, ResamplingInterpolatesBetweenSamples) {
  const AudioClip ramp = ClipOf({0.0f, 0.5f, 1.0f, 1.0f}, 22050);
  const auto out =
      ConvertPcm(ramp, {44100, SampleType::F32, std::endian::native == std::endian::big, 1});
  ASSERT_EQ(out.size(), 8u * 4);
  float values[8];
  std::memcpy(values, out.data(), out.size());
  // Doubling the rate puts output 1 at source position 0.5, halfway between 0 and 0.5; output 3
  // sits at 1.5, giving 0.75.
  EXPECT_FLOAT_EQ(values[1], 0.25f);
  EXPECT_FLOAT_EQ(values[3], 0.75f);
  EXPECT_FLOAT_EQ(values[7], 1.0f) << "the last sample is held, not read past the end";
}

TEST(PcmFormatTest, UnplayableInputGivesNoBytes) {
  // In turn: no samples, no channels, and a clip rate of zero, which would leave no valid
  // resampling ratio.
  EXPECT_TRUE(ConvertPcm(ClipOf({}), {}).empty());
  EXPECT_TRUE(ConvertPcm(ClipOf({0.1f}), {44100, SampleType::S16, false, 0}).empty());
  EXPECT_TRUE(ConvertPcm(ClipOf({0.1f}, 0), {}).empty());
}

}  // namespace
}  // namespace engine
