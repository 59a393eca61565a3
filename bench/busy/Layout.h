#pragma once
// The busy scene's numbers (BusyScene.h says what they are), shared by the
// scene and by its floor in raw Box2D.
#include <cmath>
#include <numbers>

namespace busy {

inline constexpr float kGravity = -9.81f;
inline constexpr float kTargetRadius = 1.6f;
inline constexpr float kTargetX = 0, kTargetY = 2.2f;
inline constexpr float kTurnDegreesPerSecond = 120;
inline constexpr float kCoinRadius = 0.2f;
inline constexpr float kCoinRing = 2.6f;
inline constexpr int kCoins = 10;
inline constexpr float kFirstCoinDegrees = 3, kCoinDegrees = 36;
inline constexpr float kArrowLength = 1.0f;
inline constexpr float kArrowWidth = 0.06f;
inline constexpr float kArrowCentreRadius = 1.9f;
inline constexpr float kSlotDegrees = 6;
inline constexpr int kSlots = 60;
inline constexpr int kStuckAtStart = 55;
inline constexpr int kStepsBetweenVolleys = 50;
inline constexpr float kLaunchY = -4.5f;
inline constexpr float kLaunchSpeed = 16;
inline constexpr float kVolleyX[] = {-2.8f, -1.0f, 0.0f, 1.0f, 2.8f};
inline constexpr float kTopY = 6.9f;

inline constexpr int kDecorations = 24;
inline constexpr float kDecorationSize = 0.32f;
inline constexpr float kDecorationBottom = -6.6f, kDecorationRise = 13.2f;

inline constexpr int kLabels = 20;
inline constexpr float kLabelSize = 24;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Where decoration `i` starts, and how fast it falls (metres, metres a second).
inline float DecorationX(int i) {
  return -3.45f + 0.3f * static_cast<float>(i);
}
inline float DecorationY(int i) {
  return 6.4f - std::fmod(1.7f * static_cast<float>(i), 12.8f);
}
inline float DecorationFall(int i) {
  return 0.2f + 0.05f * static_cast<float>(i % 4);
}

// The angle of a point in the target's frame, in degrees counter-clockwise.
inline float AngleDegrees(float x, float y) {
  return std::atan2(y, x) / kRadiansPerDegree;
}

}  // namespace busy
