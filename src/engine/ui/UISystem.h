#pragma once
// Pointer routing for every canvas of a scene, before the fixed steps.
//
// Canvases, graphics and masks tell the system when they go live and when
// they leave (disabled, deactivated or destroyed); the system keeps the live
// graphics in drawing order (canvas sortingOrder, then creation of the
// canvas, then hierarchy pre-order) and sorts them again only after such a
// change, a change of parents anywhere in the scene, or a new sortingOrder.
// The hit test runs only on pointer events (a press, a release, a move) and
// after the interface changed: a frame with an idle pointer costs nothing.
// Widgets that merely move under a still pointer are hit-tested at the next
// pointer event.
//
// The top-most graphic under the pointer (against its rectangle and the
// masks above it) is the hit. A press that lands on any graphic with
// raycastTarget is taken by the interface (Input::pressTakenByInterface), so
// it is not a gameplay tap; the nearest PointerHandlers above the hit receive
// the press and the drag (see PointerHandler.h). A release anywhere ends a
// press.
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

class Canvas;
class Mask;

// One drawn graphic and the clip rectangle of the masks above it.
struct UIElement {
  Ref<Graphic> graphic;
  Rect clip;
  bool clipped = false;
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

  // Live graphics of live canvases in drawing order.
  std::vector<UIElement> Elements() const;
  UIHit Raycast(Vec2 point) const;

  bool pressing() const { return pressing_; }
  bool dragging() const { return dragging_; }
  // How many times the drawing order was worked out, and how many frames
  // hit-tested the pointer (tests and tools).
  int orderRebuilds() const { return rebuilds_; }
  int hitTests() const { return hitTests_; }

  void OnInput(Scene& scene) override;

  // Called by the components as they go live and leave.
  void Join(Canvas& canvas);
  void Leave(const Canvas& canvas);
  void Join(Graphic& graphic);
  void Leave(const Graphic& graphic);
  void MasksChanged() { ++changes_; }

 private:
  // A graphic in drawing order and the masks above it, innermost first.
  struct Entry {
    Ref<Graphic> graphic;
    std::vector<Ref<Mask>> masks;
  };
  struct CanvasOrder {
    Ref<Canvas> canvas;
    int sortingOrder = 0;
  };

  // Rises with every change the drawing order depends on.
  uint64_t Stamp() const { return changes_ + scene_.hierarchyVersion(); }
  // Sorts the live graphics again when something they depend on changed.
  void Refresh() const;
  void Rebuild() const;
  bool Clip(const Entry& entry, Rect& clip) const;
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
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Graphic>> graphics_;
  mutable std::vector<Entry> order_;
  mutable std::vector<CanvasOrder> canvasOrders_;
  mutable uint64_t changes_ = 1;
  mutable uint64_t builtStamp_ = 0;
  mutable int rebuilds_ = 0;
  uint64_t hitTestStamp_ = 0;
  int hitTests_ = 0;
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
