#pragma once
// What the script driver needs from the running game: one frame at a time,
// pictures, the wall clock, and the game's own answers.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"

namespace app {

class DriverHost {
 public:
  virtual ~DriverHost() = default;
  virtual engine::Scene& scene() = 0;
  // Runs one frame of exactly 0.01 s of game time.
  virtual void RunFrame() = 0;
  // Draws the current frame into a PNG file, on a screen of `size` pixels
  // when it is not zero; false with a reason on failure.
  virtual bool WriteShot(const std::string& file, engine::Vec2 size, std::string& error) = 0;
  // False when the clock would be moved beyond what the game can hold.
  virtual bool MoveWallClock(double seconds) = 0;
  // The fields of `state` (engine and game).
  virtual nlohmann::json State() = 0;
  // The built-in player; false when the running scene has none.
  virtual bool SetAutoplay(bool on) = 0;
  // The default pointer position of `tap`: the play field, over no widget.
  virtual engine::Vec2 DefaultTapPoint() const = 0;
  // The game is sent to the background (a window losing its focus).
  virtual void FocusLost() = 0;
  // A fresh game (a recorded run played again): `between` sets the services
  // up once the old scene has gone; the new one shows advertisements only
  // as told and paints nothing ahead.
  virtual void StartOver(uint64_t seed, const std::function<void()>& between) = 0;
};

}  // namespace app
