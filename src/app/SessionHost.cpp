#include "app/SessionHost.h"

#include "engine/platform/WallClock.h"
#include "engine/render/SdlBackend.h"

namespace app {

void SessionHost::RunFrame() {
  session_.Step(0.01);
  if (present_) present_();
}

bool SessionHost::WriteShot(const std::string& file, std::string& error) {
  engine::Image image;
  if (capture_) {
    image = capture_();
  } else {
    if (!shots_) shots_ = std::make_unique<engine::FrameRenderer>(engine::SdlBackend::Offscreen());
    image = shots_->Capture(session_.scene());
  }
  if (image.empty()) {
    error = "shot: nothing could be drawn";
    return false;
  }
  if (!image.SavePng(file)) {
    error = "shot: cannot write " + file;
    return false;
  }
  return true;
}

bool SessionHost::MoveWallClock(double seconds) {
  return engine::WallClock::MoveSeconds(seconds);
}

bool SessionHost::SetAutoplay(bool on) {
  if (!session_.hooks().HasAutoplayer()) return false;
  session_.SetAutoplay(on);
  return true;
}

}  // namespace app
