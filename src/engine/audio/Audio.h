#pragma once
// The process-wide audio backend. It is the muted backend until the app
// installs another: OpenDevice() at start in a windowed run, nothing in a
// headless one. Set it before sounds play (voices do not carry over to a new
// backend), and reset it (SetBackend(nullptr)) before SDL shuts down.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine::Audio {

AudioBackend& backend();
// nullptr restores a fresh muted backend.
void SetBackend(std::unique_ptr<AudioBackend> backend);

// The sound device through SDL_mixer. Without one, logs
// "audio: no sound device (...); running muted" and returns a muted backend.
std::unique_ptr<AudioBackend> OpenDevice();

}  // namespace engine::Audio
