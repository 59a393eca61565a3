#pragma once
// The two ways the game runs: in a window, and headless under the driver.
#include <functional>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/SceneHooks.h"
#include "app/SessionHost.h"

namespace app {

// Plays the script without a window or sound device; returns the exit status.
int RunHeadless(const AppOptions& options, std::unique_ptr<SceneHooks> hooks);
// The pictures of `shot` without a window, drawn offscreen at any size;
// `session` must outlive it.
SessionHost::Capture OffscreenCapture(GameSession& session);
// Opens the game window (and runs the script in it when one is given).
int RunWindow(const AppOptions& options, std::unique_ptr<SceneHooks> hooks);

}  // namespace app
