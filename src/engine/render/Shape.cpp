/*
 * Builds shapes and answers how far a point lies from their edge. The factory methods bring their
 * input into order (radii not negative, inner before outer, sweep positive), and Distance and
 * Bounds rely on that instead of checking again. Distance picks a formula by kind; arcs and
 * polygons have their own methods, built on the distance to a line segment.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float len2 = Dot(ab, ab);
  // t is where p falls along the segment, held to 0..1 so that points past an end measure to that
  // end. A segment of no length uses its start, which avoids 0 / 0.
  const float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).Length();
}

// Clockwise from 12 o'clock on the image (y down), in [0, 360).
float ClockAngle(Vec2 v) {
  // Swapping the arguments and negating y puts 0 at 12 o'clock: (1, 0) gives 90, and (-1, 0) gives
  // -90, returned as 270.
  const float deg = std::atan2(v.x, -v.y) / kDegToRad;
  return deg < 0 ? deg + 360 : deg;
}

Vec2 ClockDirection(float degrees) {
  const float r = degrees * kDegToRad;
  return {std::sin(r), -std::cos(r)};
}

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
  Shape s(Kind::Circle);
  s.a_ = center;
  s.r0_ = std::max(radius, 0.0f);
  return s;
}

Shape Shape::Ring(Vec2 center, float innerRadius, float outerRadius) {
  Shape s(Kind::Ring);
  s.a_ = center;
  s.r0_ = std::max(std::min(innerRadius, outerRadius), 0.0f);
  s.r1_ = std::max(innerRadius, outerRadius);
  return s;
}

Shape Shape::Arc(Vec2 center, float innerRadius, float outerRadius, float startDegrees,
                 float sweepDegrees) {
  Shape s = Ring(center, innerRadius, outerRadius);
  // A full turn has no ends, so it stays a plain ring.
  if (std::fabs(sweepDegrees) >= 360) return s;
  s.kind_ = Kind::Arc;
  // A backward sweep becomes the same arc run forward: start 30, sweep -60 turns into start -30,
  // sweep 60, and the start is then wrapped to 330.
  if (sweepDegrees < 0) {
    startDegrees += sweepDegrees;
    sweepDegrees = -sweepDegrees;
  }
  s.start_ = std::fmod(std::fmod(startDegrees, 360.0f) + 360.0f, 360.0f);
  s.sweep_ = sweepDegrees;
  return s;
}

Shape Shape::Box(Rect rect, float cornerRadius) {
  Shape s(Kind::Box);
  s.a_ = rect.Center();
  s.b_ = {std::fabs(rect.w) / 2, std::fabs(rect.h) / 2};
  // No more than half the shorter side, since larger corners would overlap.
  s.r0_ = std::clamp(cornerRadius, 0.0f, std::min(s.b_.x, s.b_.y));
  return s;
}

Shape Shape::Capsule(Vec2 from, Vec2 to, float width) {
  Shape s(Kind::Capsule);
  s.a_ = from;
  s.b_ = to;
  s.r0_ = std::max(width, 0.0f) / 2;
  return s;
}

Shape Shape::Polygon(std::vector<Vec2> points, FillRule rule) {
  Shape s(Kind::Polygon);
  // With too few points the list stays empty, which PolygonDistance treats as infinitely far and
  // Bounds as an empty rectangle.
  if (points.size() >= 3) s.points_ = std::move(points);
  s.rule_ = rule;
  return s;
}

float Shape::Distance(Vec2 p) const {
  switch (kind_) {
    case Kind::Circle:
      return (p - a_).Length() - r0_;
    case Kind::Ring:
      // Distance from the ring's middle radius less half its thickness: radii 10 and 20 give -5 at
      // 15 and 3 at 23.
      return std::fabs((p - a_).Length() - (r0_ + r1_) / 2) - (r1_ - r0_) / 2;
    case Kind::Arc:
      return ArcDistance(p);
    case Kind::Box: {
      // q is measured from the box shrunk by the corner radius, and taking the radius off at the
      // end rounds the corners. With half size 10 and radius 2, a point 13 right of the centre has
      // q = (5, -8) and distance 5 - 2 = 3.
      const Vec2 q{std::fabs(p.x - a_.x) - b_.x + r0_, std::fabs(p.y - a_.y) - b_.y + r0_};
      const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
      return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r0_;
    }
    case Kind::Capsule:
      return SegmentDistance(p, a_, b_) - r0_;
    case Kind::Polygon:
      return PolygonDistance(p);
  }
  return 0;
}

float Shape::ArcDistance(Vec2 p) const {
  const Vec2 v = p - a_;
  const float ringDistance = std::fabs(v.Length() - (r0_ + r1_) / 2) - (r1_ - r0_) / 2;
  const Vec2 startDir = ClockDirection(start_), endDir = ClockDirection(start_ + sweep_);
  const float toEnds = std::min(SegmentDistance(p, a_ + startDir * r0_, a_ + startDir * r1_),
                                SegmentDistance(p, a_ + endDir * r0_, a_ + endDir * r1_));
  // Degrees from the start to p, going clockwise. The added 360 carries an arc past 12 o'clock:
  // start 350 and angle 10 give 20.
  const float along = std::fmod(ClockAngle(v) - start_ + 360.0f, 360.0f);
  // Within the sweep the nearer of the round edges and the straight ends decides, as a negative
  // distance; outside it, the ends hold the distance positive even between the two radii.
  if (along <= sweep_) return std::max(ringDistance, -toEnds);
  return std::max(ringDistance, toEnds);
}

float Shape::PolygonDistance(Vec2 p) const {
  if (points_.empty()) return std::numeric_limits<float>::max();
  float nearest = std::numeric_limits<float>::max();
  int crossings = 0, winding = 0;
  for (size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
    const Vec2 a = points_[j], b = points_[i];
    nearest = std::min(nearest, SegmentDistance(p, a, b));
    // One end counts as on the line and the other doesn't, so a vertex level with p isn't counted
    // twice and a level edge isn't counted at all.
    const bool upward = a.y <= p.y && b.y > p.y;
    const bool downward = b.y <= p.y && a.y > p.y;
    if (!upward && !downward) continue;
    // The sign tells which side of the edge p is on; only edges to the right of p are counted.
    const float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    if (upward && cross > 0) {
      ++winding;
      ++crossings;
    } else if (downward && cross < 0) {
      --winding;
      ++crossings;
    }
  }
  const bool inside = rule_ == FillRule::EvenOdd ? (crossings % 2) == 1 : winding != 0;
  return inside ? -nearest : nearest;
}

Rect Shape::Bounds() const {
  switch (kind_) {
    case Kind::Circle:
      return {a_.x - r0_, a_.y - r0_, 2 * r0_, 2 * r0_};
    case Kind::Ring:
    case Kind::Arc:
      return {a_.x - r1_, a_.y - r1_, 2 * r1_, 2 * r1_};
    case Kind::Box:
      return {a_.x - b_.x, a_.y - b_.y, 2 * b_.x, 2 * b_.y};
    case Kind::Capsule: {
      const float x0 = std::min(a_.x, b_.x) - r0_, y0 = std::min(a_.y, b_.y) - r0_;
      return {x0, y0, std::max(a_.x, b_.x) + r0_ - x0, std::max(a_.y, b_.y) + r0_ - y0};
    }
    case Kind::Polygon: {
      if (points_.empty()) return {};
      Vec2 lo = points_[0], hi = points_[0];
      for (Vec2 q : points_) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
      }
      return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
  }
  return {};
}

}  // namespace engine
