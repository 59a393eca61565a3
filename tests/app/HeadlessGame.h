#pragma once
// The game as the app runs it, headless, for tests: the platform set up as
// the desktop's is, but with preferences in memory, requests that fail at
// once and a device that speaks `language` and opens no address (it reaches
// the internet, so that the stand-in advertisements fill). Frames are 0.01 s.
#include <functional>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UIDriver.h"

namespace app {

class HeadlessGame {
 public:
  // `consented`: the privacy terms were accepted at an earlier start;
  // `stored` sets more of what an earlier start left.
  HeadlessGame(const std::string& language, unsigned long long seed, bool consented,
               const std::function<void(engine::Preferences&)>& stored = {});
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  GameSession& session() { return *session_; }
  engine::Scene& scene() { return session_->scene(); }
  void Run(double seconds);
  engine::FrameRunner Runner();
  // A finger on the button; the driver's reason when it cannot be pressed.
  std::string Press(const std::string& name);

 private:
  std::unique_ptr<GameSession> session_;
};

}  // namespace app
