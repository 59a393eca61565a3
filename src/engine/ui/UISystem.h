#pragma once
// Pointer routing for every canvas of a scene, before the fixed steps.
//
// Each frame the system hit-tests the active graphics top-most first (canvas
// sortingOrder, then the last drawn in hierarchy pre-order) against their
// rectangles and the masks above them. A press that lands on any graphic with
// raycastTarget is taken by the interface (Input::pressTakenByInterface), so it
// is not a gameplay tap; the nearest PointerHandlers above the hit receive the
// press and the drag (see PointerHandler.h). A release anywhere ends a press.
//
// A press over no graphic goes on to the world: the first collider under the
// pointer (PhysicsWorld::OverlapPoint through the main camera) whose object
// has an enabled PointerHandler gets the press, its release and its click, and
// the press is not a gameplay tap either. World objects get no hover or drag.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// One drawn graphic and the clip rectangle of the masks above it.
struct UIElement {
  Ref<Graphic> graphic;
  Rect clip;
  bool clipped = false;
  bool Hits(Vec2 point) const;
};

struct UIHit {
  Ref<Graphic> graphic;         // empty: the point is over no raycast target
  Ref<Component> pressHandler;  // the nearest handler that takes presses
  Ref<Component> dragHandler;   // the nearest handler that takes drags
};

class UISystem : public SceneSystem {
 public:
  // Travel in logical pixels before a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  explicit UISystem(Scene& scene) : scene_(scene) {}

  // Active, enabled graphics of active canvases in drawing order.
  std::vector<UIElement> Elements() const;
  UIHit Raycast(Vec2 point) const;

  bool pressing() const { return pressing_; }
  bool dragging() const { return dragging_; }

  void OnInput(Scene& scene) override;

 private:
  void UpdateHover(const UIHit& hit, Vec2 position);
  void BeginPress(const UIHit& hit, Vec2 position);
  void MovePress(Vec2 position);
  void EndPress(Vec2 position);
  PointerEvent EventAt(Vec2 position);
  // The handler of a collider under a screen point, for presses over no graphic.
  Ref<Component> WorldPressHandlerAt(Vec2 screenPoint) const;
  // Who a press at this point would go to: the interface's handler, else the world's.
  Ref<Component> PressHandlerAt(Vec2 screenPoint) const;

  Scene& scene_;
  std::vector<Ref<Component>> hovered_;
  Ref<Component> pressTarget_;
  Ref<Component> dragTarget_;
  Vec2 pressPosition_;
  Vec2 lastEventPosition_;
  Vec2 lastPosition_;
  bool pressing_ = false;
  bool dragging_ = false;
};

}  // namespace engine
