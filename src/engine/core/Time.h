#pragma once
// The game clocks of the current scene.
namespace engine {

struct Time {
  // FixedUpdate runs every kFixedDeltaTime; the physics world steps every
  // kPhysicsDeltaTime, one frame of the game's 100 frames a second (and of
  // the headless driver), so that each frame drawn shows one more step: a
  // body moves on screen by the same distance every frame, from the frame
  // after it was pushed. A fixed step is a whole number of physics steps
  // (contacts of each are delivered after it) and ends with FixedUpdate.
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr double kPhysicsDeltaTime = 0.01;

  double time = 0;          // scaled seconds since the scene started
  double unscaledTime = 0;  // real (or driver) seconds since the scene started
  float deltaTime = 0;      // scaled duration of this frame; the step inside FixedUpdate
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = static_cast<float>(kFixedDeltaTime);
  float physicsDeltaTime = static_cast<float>(kPhysicsDeltaTime);
  int targetFrameRate = 60;
  long frameCount = 0;
  bool inFixedStep = false;

  // The clock of the scene that is running (a zeroed clock when there is none).
  static Time& Current();
};

}  // namespace engine
