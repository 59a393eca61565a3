// The sound device through SDL_mixer. Clips are converted once into the
// device's own format and kept, with their chunk, for the backend's lifetime:
// Mix_QuickLoad_RAW neither converts nor copies.
#include "engine/desktop/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/MutedAudio.h"
#include "engine/audio/PcmFormat.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Only requests: the device may open with another format, so clips are converted to what
// Mix_QuerySpec reports, not to these values.
constexpr int kRequestedRate = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kBufferFrames = 512;
// Sizes owners_ as well as the mixer's channel pool. Play indexes owners_ by channel, so the two
// must stay equal.
constexpr int kMixChannels = 32;

// SDL packs width, sign, float and byte order into one 16-bit code, which is unpacked here:
// AUDIO_S16LSB gives S16 with bigEndian false. Another width, or a rate or channel count of zero
// or less, gives nothing, and the caller then runs muted.
std::optional<PcmFormat> FromSdl(int rate, Uint16 format, int channels) {
  PcmFormat f;
  f.sampleRate = rate;
  f.channels = channels;
  f.bigEndian = SDL_AUDIO_ISBIGENDIAN(format);
  const bool isSigned = SDL_AUDIO_ISSIGNED(format);
  switch (SDL_AUDIO_BITSIZE(format)) {
    case 8:
      f.type = isSigned ? SampleType::S8 : SampleType::U8;
      break;
    case 16:
      f.type = isSigned ? SampleType::S16 : SampleType::U16;
      break;
    case 32:
      f.type = SDL_AUDIO_ISFLOAT(format) ? SampleType::F32 : SampleType::S32;
      break;
    default:
      return std::nullopt;
  }
  if (rate <= 0 || channels <= 0) return std::nullopt;
  return f;
}

class SdlMixerAudio final : public AudioBackend {
 public:
  explicit SdlMixerAudio(PcmFormat format)
      : format_(format), owners_(static_cast<size_t>(kMixChannels), 0) {}
  ~SdlMixerAudio() override {
    // Playback stops before the chunks are freed, and the sample memory outlives both, because
    // converted_ is destroyed only after this body.
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : converted_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  std::string_view name() const override { return "sdl_mixer"; }

  // Returns 0 when nothing was started, otherwise a fresh id that the other calls resolve through
  // ChannelOf.
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kMixChannels) return 0;  // every channel busy: drop it
    Mix_Volume(channel, ToMixVolume(volume));              // before it starts: no loud blip
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
      Log::Warning("audio: cannot play \"" + clip->name + "\": " + Mix_GetError());
      return 0;
    }
    // Overwriting the old owner retires its voice id, so a late Stop or SetVolume for a finished
    // sound cannot touch the new one on the same channel.
    owners_[static_cast<size_t>(channel)] = nextVoice_;
    return nextVoice_++;
  }

  void Stop(VoiceId voice) override {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (const int channel = ChannelOf(voice); channel >= 0) {
      Mix_Volume(channel, ToMixVolume(volume));
    }
  }

  bool IsPlaying(VoiceId voice) const override { return ChannelOf(voice) >= 0; }

  void StopAll() override { Mix_HaltChannel(-1); }

 private:
  struct Converted {
    std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
    std::vector<uint8_t> pcm;               // the chunk plays from this memory
    Mix_Chunk* chunk = nullptr;
  };

  // MIX_MAX_VOLUME is 128, so 0.5 gives 64, while 1.7 is clamped to 1 and gives 128.
  static int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  // The channel still playing `voice`, or -1.
  int ChannelOf(VoiceId voice) const {
    // Zero marks a channel that has not been used yet, so it must not match as a voice.
    if (voice == 0) return -1;
    for (size_t c = 0; c < owners_.size(); ++c) {
      // owners_ keeps its entry after a sound ends, so the mixer decides whether the voice still
      // plays.
      if (owners_[c] == voice) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    }
    return -1;
  }

  // Chunks are cached by the clip's address, so a clip object is converted successfully only once.
  // A failure is not cached: the next Play converts and logs again.
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return nullptr;
    if (auto it = converted_.find(clip.get()); it != converted_.end()) return it->second.chunk;
    Converted c{clip, ConvertPcm(*clip, format_), nullptr};
    if (c.pcm.empty() || c.pcm.size() > UINT32_MAX) {
      Log::Error("audio: clip \"" + clip->name + "\" has no playable samples");
      return nullptr;
    }
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) {
      Log::Error("audio: cannot load \"" + clip->name + "\": " + Mix_GetError());
      return nullptr;
    }
    // Moving c hands over the vector's heap buffer without relocating it, so the chunk's pointer
    // into pcm stays valid.
    return converted_.emplace(clip.get(), std::move(c)).first->second.chunk;
  }

  PcmFormat format_;
  std::vector<VoiceId> owners_;  // the voice last started on each mixer channel
  VoiceId nextVoice_ = 1;
  std::unordered_map<const AudioClip*, Converted> converted_;
};

std::unique_ptr<AudioBackend> RunMuted(const std::string& why) {
  Log::Warning("audio: no sound device (" + why + "); running muted");
  return std::make_unique<MutedAudio>();
}

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlMixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return RunMuted(SDL_GetError());
  if (Mix_OpenAudio(kRequestedRate, MIX_DEFAULT_FORMAT, kRequestedChannels, kBufferFrames) != 0) {
    // Copied before SDL_QuitSubSystem, since a later SDL call may replace the error text.
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return RunMuted(why);
  }
  int rate = 0, channels = 0;
  Uint16 sdlFormat = 0;
  Mix_QuerySpec(&rate, &sdlFormat, &channels);
  const auto format = FromSdl(rate, sdlFormat, channels);
  if (!format) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return RunMuted("unusable device format " + std::to_string(sdlFormat));
  }
  Mix_AllocateChannels(kMixChannels);
  Log::Info("audio: " + format->Describe());
  return std::make_unique<SdlMixerAudio>(*format);
}

}  // namespace engine
