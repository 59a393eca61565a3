#pragma once
// The orthographic camera: shows `orthographicSize` x 2 world units of height
// (12.8 by default) on the 1280 logical pixels of the screen, centred on its
// object's position (its rotation and scale are ignored). The first active,
// enabled camera in creation order is the main one; it also clears each
// frame with its background gradient.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 6.4f;  // half the visible height, world units
  Background background{Color::Rgb(0x1b2838), Color::Rgb(0x0d1520)};

  void SetBackground(Color color) { background = {color, color}; }
  void SetBackground(Color top, Color bottom) { background = {top, bottom}; }

  ScreenView view() const;
  // Logical pixels (origin top-left, y down) <-> world units (y up).
  Vec2 WorldToScreen(Vec2 world) const { return view().WorldToScreen(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return view().ScreenToWorld(screen); }

  static Ref<Camera> Main(const Scene& scene);

  std::string_view TypeName() const override { return "Camera"; }
};

}  // namespace engine
