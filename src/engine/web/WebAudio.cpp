/*
 * Plays clips through functions in the page, which knows buffers and voices only by number. Play
 * finds or makes the clip's buffer and starts a voice on it; the voice number it returns is what
 * the later calls hand back. Zero means failure for both kinds of number.
 */
#include "engine/web/WebAudio.h"

#include <algorithm>

#include "engine/audio/MutedAudio.h"
#include "engine/platform/Log.h"

extern "C" {
// WebAudio.js
int spinbolt_audio_open();
int spinbolt_audio_buffer(const float* samples, int count, int sampleRate);
int spinbolt_audio_play(int buffer, double voice, float volume, int loop);
void spinbolt_audio_stop(double voice);
void spinbolt_audio_volume(double voice, float volume);
int spinbolt_audio_playing(double voice);
void spinbolt_audio_stop_all();
void spinbolt_audio_close();
}

namespace engine {

std::unique_ptr<AudioBackend> WebAudio::Open() {
  if (!spinbolt_audio_open()) {
    Log::Warning("audio: this browser has no WebAudio; running muted");
    return std::make_unique<MutedAudio>();
  }
  Log::Info("audio: WebAudio, heard from the first tap on");
  // The constructor is private, which std::make_unique cannot reach.
  return std::unique_ptr<WebAudio>(new WebAudio());
}

WebAudio::~WebAudio() {
  spinbolt_audio_close();
}

// Looks the clip up by its address and loads it into the page only on a miss. A failure is not
// remembered, so the next Play of the same clip tries, and logs, again.
int WebAudio::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) return 0;
  if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.id;
  if (clip->samples.empty() || clip->sampleRate <= 0) {
    Log::Error("audio: clip \"" + clip->name + "\" has no playable samples");
    return 0;
  }
  const int id = spinbolt_audio_buffer(clip->samples.data(), static_cast<int>(clip->samples.size()),
                                       clip->sampleRate);
  if (!id) {
    Log::Error("audio: cannot load \"" + clip->name + "\"");
    return 0;
  }
  buffers_.emplace(clip.get(), Buffer{clip, id});
  return id;
}

// Voice numbers go to the page as doubles: exact up to 2^53, far beyond any run.
VoiceId WebAudio::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  const int buffer = BufferFor(clip);
  if (!buffer) return 0;
  const VoiceId voice = nextVoice_;
  if (!spinbolt_audio_play(buffer, static_cast<double>(voice), std::clamp(volume, 0.0f, 1.0f),
                           loop)) {
    return 0;
  }
  // Advances only after a start that worked, so a failed one leaves its number to the next sound.
  // Counting from 1 keeps 0 free.
  ++nextVoice_;
  return voice;
}

void WebAudio::Stop(VoiceId voice) {
  spinbolt_audio_stop(static_cast<double>(voice));
}

void WebAudio::SetVolume(VoiceId voice, float volume) {
  spinbolt_audio_volume(static_cast<double>(voice), std::clamp(volume, 0.0f, 1.0f));
}

bool WebAudio::IsPlaying(VoiceId voice) const {
  return voice != 0 && spinbolt_audio_playing(static_cast<double>(voice));
}

void WebAudio::StopAll() {
  spinbolt_audio_stop_all();
}

}  // namespace engine
