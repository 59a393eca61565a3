#pragma once
// The process-wide platform services. Each has a default (a HeadlessDevice
// that opens no addresses, an in-memory preferences store, an HTTP client
// that fails every request, the settings resource), made at first use; each
// target's app replaces them at start and tests swap in their own. A replaced service is destroyed:
// keep no reference to one across a Set call, ask again instead.
#include <memory>

#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"

namespace engine::Platform {

Device& device();
void SetDevice(std::unique_ptr<Device> device);

Preferences& prefs();
void SetPrefs(std::unique_ptr<Preferences> prefs);

HttpClient& http();
void SetHttp(std::unique_ptr<HttpClient> http);

Settings& settings();
void SetSettings(Settings settings);

}  // namespace engine::Platform
