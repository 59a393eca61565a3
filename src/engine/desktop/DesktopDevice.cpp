/*
 * Hands LaunchWithXdgOpen to the headless base, which supplies everything else.
 */
#include "engine/desktop/DesktopDevice.h"

#include "engine/desktop/XdgOpen.h"

namespace engine {

DesktopDevice::DesktopDevice() : HeadlessDevice(LaunchWithXdgOpen) {}

}  // namespace engine
