#pragma once
// The desktop's sound device through SDL_mixer.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Without a device, logs "audio: no sound device (...); running muted" and
// returns a muted backend. Reset the installed backend before SDL shuts down.
std::unique_ptr<AudioBackend> OpenSdlMixerAudio();

}  // namespace engine
