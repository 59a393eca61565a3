/*
 * Carries a script's requests over to the running session. A frame steps the session first and
 * then goes to the window's drawing callback, if there is one.
 */
#include "app/SessionHost.h"

#include "app/GameScene.h"
#include "engine/platform/WallClock.h"

namespace app {

void SessionHost::RunFrame() {
  session_.RunFrame();
  if (present_) present_();
}

bool SessionHost::WriteShot(const std::string& file, engine::Vec2 size, std::string& error) {
  const engine::Image image = capture_ ? capture_(size) : engine::Image();
  if (image.empty()) {
    error = "shot: nothing could be drawn";
    return false;
  }
  // A zero size skips this check. Asking for 800 x 600 where the capture gives 1280 x 720 fails,
  // and the error quotes 1280 x 720.
  if (size != engine::Vec2{} && (image.width() != size.x || image.height() != size.y)) {
    error = "shot: only a headless run draws on a screen of another size; this one is " +
            std::to_string(image.width()) + " x " + std::to_string(image.height());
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

void SessionHost::StartOver(uint64_t seed, const std::function<void()>& between) {
  session_.SetAutoplay(false);
  session_.StartOver(std::make_unique<GameScene>(scene::Advertising::Replayed), seed, between);
}

bool SessionHost::SetAutoplay(bool on) {
  // Without an autoplayer even a request to turn it off returns false.
  if (!session_.hooks().HasAutoplayer()) return false;
  session_.SetAutoplay(on);
  return true;
}

}  // namespace app
