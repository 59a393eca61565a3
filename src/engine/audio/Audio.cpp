/*
 * Keeps the process's one audio backend in a function-local static, and creates a muted one on
 * demand whenever the slot is empty.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MutedAudio.h"

namespace engine::Audio {
namespace {

std::unique_ptr<AudioBackend>& Installed() {
  static std::unique_ptr<AudioBackend> installed;
  return installed;
}

}  // namespace

AudioBackend& backend() {
  auto& installed = Installed();
  if (!installed) installed = std::make_unique<MutedAudio>();
  return *installed;
}

void SetBackend(std::unique_ptr<AudioBackend> backend) {
  auto& installed = Installed();
  if (installed) installed->StopAll();
  installed = std::move(backend);
}

}  // namespace engine::Audio
