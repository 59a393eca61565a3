/*
 * Turns a point in a shape's local units into a colour. A gradient first reduces the point to a
 * parameter along its sorted stops; At then interpolates between stops, while Sample reads the
 * nearest entry of a prebuilt table. The table is not refreshed on its own, so each factory calls
 * BuildTable last, once the kind and stops are set.
 */
#include "engine/render/Paint.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace engine {

namespace {

std::vector<ColorStop> Sorted(std::vector<ColorStop> stops) {
  // StopColor reads the first stop unchecked, so an empty list becomes one transparent stop.
  if (stops.empty()) stops.push_back({0, {0, 0, 0, 0}});
  // Being stable, the sort keeps stops at the same position in the order given, which decides the
  // colours on either side of a hard edge.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const ColorStop& a, const ColorStop& b) { return a.at < b.at; });
  return stops;
}

}  // namespace

Paint::Paint(Color color) : stops_{{0, color}} {
  BuildTable();
}

void Paint::BuildTable() {
  table_.resize(kind_ == Kind::Solid ? 1 : 256);
  for (size_t i = 0; i < table_.size(); ++i) {
    const Color c = StopColor(table_.size() == 1 ? 0 : float(i) / 255);
    table_[i] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  }
}

// From (0, 0) to (10, 0) the axis is (0.1, 0), so a point at x = 5 gives 0.5. Results may fall
// outside 0..1.
float Paint::Parameter(Vec2 local) const {
  const Vec2 v = local - origin_;
  return kind_ == Kind::Linear ? v.x * axis_.x + v.y * axis_.y : v.Length() / radius_;
}

const std::array<uint8_t, 4>& Paint::Sample(Vec2 local) const {
  if (kind_ == Kind::Solid) return table_[0];
  return table_[size_t(Clamp01(Parameter(local)) * 255 + 0.5f)];
}

Paint Paint::Linear(Vec2 from, Vec2 to, Color fromColor, Color toColor) {
  return Linear(from, to, {{0, fromColor}, {1, toColor}});
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.stops_ = Sorted(std::move(stops));
  p.origin_ = from;
  const Vec2 d = to - from;
  const float len2 = d.x * d.x + d.y * d.y;
  // When both ends coincide the axis is zero, so the parameter is 0 everywhere instead of a
  // division by zero.
  p.axis_ = len2 > 0 ? d * (1 / len2) : Vec2{};
  p.BuildTable();
  return p;
}

Paint Paint::Radial(Vec2 center, float radius, Color inner, Color outer) {
  return Radial(center, radius, {{0, inner}, {1, outer}});
}

Paint Paint::Radial(Vec2 center, float radius, std::vector<ColorStop> stops) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.stops_ = Sorted(std::move(stops));
  p.origin_ = center;
  p.radius_ = radius > 0 ? radius : 1;
  p.BuildTable();
  return p;
}

Color Paint::At(Vec2 local) const {
  switch (kind_) {
    case Kind::Solid:
      return stops_[0].color;
    case Kind::Linear:
    case Kind::Radial:
      return StopColor(Parameter(local));
  }
  return stops_[0].color;
}

Color Paint::StopColor(float t) const {
  if (t <= stops_.front().at) return stops_.front().color;
  for (size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].at) {
      const float span = stops_[i].at - stops_[i - 1].at;
      // Between stops at 0.2 and 0.6, t = 0.3 gives f = 0.25.
      const float f = span > 0 ? (t - stops_[i - 1].at) / span : 1;
      return Lerp(stops_[i - 1].color, stops_[i].color, f);
    }
  }
  return stops_.back().color;
}

}  // namespace engine
