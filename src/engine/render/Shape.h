#pragma once
// A shape for the Painter, described by its signed distance: negative inside,
// positive outside, in the shape's own (local) units. Distances give the
// anti-aliased edge, outlines of any width and soft shadows alike.
//
// Angles are degrees clockwise from 12 o'clock, as on a clock face (image
// coordinates, y down).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FillRule { EvenOdd, NonZero };

class Shape {
 public:
  static Shape Circle(Vec2 center, float radius);
  static Shape Ring(Vec2 center, float innerRadius, float outerRadius);
  // A part of a ring with straight ends, from `startDegrees` over `sweepDegrees`.
  static Shape Arc(Vec2 center, float innerRadius, float outerRadius, float startDegrees,
                   float sweepDegrees);
  static Shape Box(Rect rect, float cornerRadius = 0);
  // A line of `width` with round ends.
  static Shape Capsule(Vec2 from, Vec2 to, float width);
  // Any simple or self-crossing polygon; fewer than 3 points is empty.
  static Shape Polygon(std::vector<Vec2> points, FillRule rule = FillRule::NonZero);

  float Distance(Vec2 p) const;
  // Local bounds of the inside (distance <= 0).
  Rect Bounds() const;

 private:
  enum class Kind { Circle, Ring, Arc, Box, Capsule, Polygon };
  explicit Shape(Kind kind) : kind_(kind) {}
  float ArcDistance(Vec2 p) const;
  float PolygonDistance(Vec2 p) const;

  Kind kind_;
  Vec2 a_, b_;             // centre / box centre / capsule ends
  float r0_ = 0, r1_ = 0;  // radii, capsule half width, box corner radius
  float start_ = 0, sweep_ = 0;
  std::vector<Vec2> points_;
  FillRule rule_ = FillRule::NonZero;
};

}  // namespace engine
