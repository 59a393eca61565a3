#pragma once
// The game clocks of the current scene.
namespace engine {

struct Time {
  static constexpr double kFixedDeltaTime = 0.02;

  double time = 0;          // scaled seconds since the scene started
  double unscaledTime = 0;  // real (or driver) seconds since the scene started
  float deltaTime = 0;      // scaled duration of this frame; the step inside FixedUpdate
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = static_cast<float>(kFixedDeltaTime);
  int targetFrameRate = 60;
  long frameCount = 0;
  bool inFixedStep = false;

  // The clock of the scene that is running (a zeroed clock when there is none).
  static Time& Current();
};

}  // namespace engine
