#pragma once
// What fills a shape: one colour, or a linear or radial gradient between
// colour stops. Gradient geometry is in the same local units as the shape.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ColorStop {
  float at = 0;  // 0..1 along the gradient
  Color color;
};

class Paint {
 public:
  Paint(Color color = {});  // NOLINT: a colour is a paint
  static Paint Linear(Vec2 from, Vec2 to, Color fromColor, Color toColor);
  static Paint Linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
  static Paint Radial(Vec2 center, float radius, Color inner, Color outer);
  static Paint Radial(Vec2 center, float radius, std::vector<ColorStop> stops);

  bool solid() const { return kind_ == Kind::Solid; }
  Color At(Vec2 local) const;
  // The colour at `local` as straight RGBA bytes, from a table of 256 steps
  // along the gradient (what the painter's inner loop reads).
  const std::array<uint8_t, 4>& Sample(Vec2 local) const;

 private:
  enum class Kind { Solid, Linear, Radial };
  Color StopColor(float t) const;
  float Parameter(Vec2 local) const;
  void BuildTable();

  Kind kind_ = Kind::Solid;
  Vec2 origin_, axis_;  // linear: from and (to - from) / |to - from|^2
  float radius_ = 1;
  std::vector<ColorStop> stops_;
  std::vector<std::array<uint8_t, 4>> table_;
};

}  // namespace engine
