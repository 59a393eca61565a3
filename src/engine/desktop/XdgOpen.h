#pragma once
// Opening an address on the desktop: the system's opener, never through a shell.
#include <string>

namespace engine {

// The launcher of DesktopDevice.
bool LaunchWithXdgOpen(const std::string& url);

}  // namespace engine
