#pragma once
// The driver's view of a running session. A frame is 0.01 s of game time;
// the window draws each one, the headless run draws only for `shot`.
#include <functional>
#include <memory>

#include "app/DriverHost.h"
#include "app/GameSession.h"
#include "engine/render/Image.h"

namespace app {

class SessionHost : public DriverHost {
 public:
  // Draws the picture for `shot` on a screen of the given size (zero: the
  // screen as it is); a capture that can only draw its own screen ignores it.
  using Capture = std::function<engine::Image(engine::Vec2 size)>;

  // `present` runs after each frame (the window draws it); `capture` draws
  // the picture for `shot`. Either may be empty; without `capture` a shot fails.
  SessionHost(GameSession& session, std::function<void()> present, Capture capture = {})
      : session_(session), present_(std::move(present)), capture_(std::move(capture)) {}

  engine::Scene& scene() override { return session_.scene(); }
  void RunFrame() override;
  bool WriteShot(const std::string& file, engine::Vec2 size, std::string& error) override;
  bool MoveWallClock(double seconds) override;
  nlohmann::json State() override { return session_.State(); }
  bool SetAutoplay(bool on) override;
  engine::Vec2 DefaultTapPoint() const override { return session_.hooks().DefaultTapPoint(); }
  void FocusLost() override { session_.hooks().OnFocusLost(session_.scene()); }
  void StartOver(uint64_t seed, const std::function<void()>& between) override;

 private:
  GameSession& session_;
  std::function<void()> present_;
  Capture capture_;
};

}  // namespace app
