#pragma once
// The phone's services on a desktop with a window: those of the headless
// device, with addresses handed to the system's opener.
#include "engine/platform/HeadlessDevice.h"

namespace engine {

class DesktopDevice final : public HeadlessDevice {
 public:
  DesktopDevice();
};

}  // namespace engine
