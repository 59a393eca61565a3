#pragma once
// The process-wide audio backend. It is the muted backend until the app
// installs its target's device at start (nothing in a headless run). Set it
// before sounds play (voices do not carry over to a new backend), and reset
// it (SetBackend(nullptr)) before the device's library shuts down.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine::Audio {

AudioBackend& backend();
// nullptr restores a fresh muted backend.
void SetBackend(std::unique_ptr<AudioBackend> backend);

}  // namespace engine::Audio
