/*
 * Turns the pointer's state in each frame into events for widgets and world objects. OnInput
 * brings the drawing order up to date, casts the pointer against it from the top down, updates
 * hover, then begins, moves or ends the one press it tracks. The order is cached: components that
 * join or leave only raise a counter, and the next Refresh rebuilds if the stamp differs. Targets
 * are kept as Refs and checked again at each delivery, because an earlier callback may have
 * disabled or destroyed them.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Where a graphic stands in its canvas's pre-order: the sibling indices from
// the canvas down to its object, then its place among the object's components.
struct OrderKey {
  size_t canvas;  // place of the canvas in the canvas order
  std::vector<size_t> path;
  size_t component;
  // A path that is the start of another sorts first, so a parent is drawn before, and thus below,
  // its children: {0}, then {0, 2}, then {1}. The component index decides only between graphics on
  // one object.
  bool operator<(const OrderKey& o) const {
    if (canvas != o.canvas) return canvas < o.canvas;
    if (path != o.path) {
      return std::lexicographical_compare(path.begin(), path.end(), o.path.begin(), o.path.end());
    }
    return component < o.component;
  }
};

size_t ComponentIndex(const Component& c) {
  const auto& all = c.object().components();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].get() == &c) return i;
  }
  return 0;
}

// Calls `f` on the handler behind `target` while it is alive and active.
template <class F>
void Deliver(const Ref<Component>& target, F&& f) {
  auto component = target.lock();
  if (!component || !component->isActiveAndEnabled()) return;
  if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) f(*handler);
}

// Lists the active handlers from the hit object up to the root, nearest first. Raycast relies on
// that order when it takes the first match. A disabled handler is passed over, so the next one
// above can receive the event.
std::vector<Ref<Component>> HandlerChain(const UIHit& hit) {
  std::vector<Ref<Component>> chain;
  auto graphic = hit.graphic.lock();
  if (!graphic) return chain;
  for (Transform* t = &graphic->transform(); t; t = t->parentTransform()) {
    for (const auto& c : t->object().components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) {
        chain.emplace_back(c);
      }
    }
  }
  return chain;
}

bool Contains(const std::vector<Ref<Component>>& list, const Ref<Component>& item) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<Component>& r) { return r == item; });
}

template <class T>
void Remove(std::vector<Ref<T>>& list, const T& item) {
  // Dead refs go out together with the item, so they do not pile up.
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

}  // namespace

void UISystem::Join(Canvas& canvas) {
  canvases_.push_back(canvas.ref<Canvas>());
  ++changes_;
}
void UISystem::Leave(const Canvas& canvas) {
  Remove(canvases_, canvas);
  ++changes_;
}
void UISystem::Join(Graphic& graphic) {
  graphics_.push_back(graphic.ref<Graphic>());
  ++changes_;
}
void UISystem::Leave(const Graphic& graphic) {
  Remove(graphics_, graphic);
  ++changes_;
}

// Rebuild stores the sortingOrder it used, so a changed value raises the counter once and not on
// every later call.
void UISystem::Refresh() const {
  // sortingOrder is a plain field: a new value shows here.
  for (const auto& seen : canvasOrders_) {
    const Canvas* canvas = seen.canvas.get();
    if (canvas && canvas->sortingOrder != seen.sortingOrder) ++changes_;
  }
  if (builtStamp_ != Stamp()) Rebuild();
}

void UISystem::Rebuild() const {
  ++rebuilds_;
  builtStamp_ = Stamp();
  canvasOrders_.clear();
  for (const auto& canvas : canvases_) {
    if (canvas) canvasOrders_.push_back({canvas, canvas->sortingOrder});
  }
  std::stable_sort(canvasOrders_.begin(), canvasOrders_.end(),
                   [](const CanvasOrder& a, const CanvasOrder& b) {
                     if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                     return a.canvas->object().creationOrder() < b.canvas->object().creationOrder();
                   });

  std::vector<std::pair<OrderKey, Entry>> keyed;
  for (const auto& ref : graphics_) {
    const Graphic* graphic = ref.get();
    if (!graphic) continue;
    // The graphic belongs to the nearest canvas above it, which must be live.
    const Canvas* canvas = graphic->canvas();
    // A null canvas matches nothing, since canvasOrders_ was just filled from live refs; past the
    // check below, canvas can be dereferenced.
    const auto place = std::find_if(canvasOrders_.begin(), canvasOrders_.end(),
                                    [&](const CanvasOrder& c) { return c.canvas.get() == canvas; });
    if (place == canvasOrders_.end()) continue;
    OrderKey key{static_cast<size_t>(place - canvasOrders_.begin()), {}, ComponentIndex(*graphic)};
    Entry entry{ref, {}};
    for (const Transform* t = &graphic->transform(); t; t = t->parentTransform()) {
      // Tested before the break, so a mask on the canvas's own object, or on the graphic's, clips
      // too. The canvas adds no sibling index: its place in the canvas order stands for it.
      if (auto mask = t->object().GetRef<Mask>(); mask && mask->enabled()) {
        entry.masks.push_back(mask);
      }
      if (&t->object() == &canvas->object()) break;
      key.path.push_back(t->SiblingIndex());
    }
    // The walk went upwards, but the comparison needs the canvas end first: the third child of the
    // first child was collected as 2, 0 and becomes {0, 2}.
    std::reverse(key.path.begin(), key.path.end());
    keyed.emplace_back(std::move(key), std::move(entry));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  order_.clear();
  for (auto& [key, entry] : keyed) order_.push_back(std::move(entry));
}

// The first usable mask overwrites `clip` and later ones narrow it, so the caller's starting value
// does not matter. On false, `clip` is left untouched.
bool UISystem::Clip(const Entry& entry, Rect& clip) const {
  bool clipped = false;
  for (const auto& mask : entry.masks) {
    const Mask* m = mask.get();
    const RectTransform* rect = m ? RectOf(m->object()) : nullptr;
    if (!rect) continue;
    clip = clipped ? Intersect(clip, rect->WorldRect()) : rect->WorldRect();
    clipped = true;
  }
  return clipped;
}

std::vector<UIElement> UISystem::Elements() const {
  Refresh();
  std::vector<UIElement> elements;
  elements.reserve(order_.size());
  for (const Entry& entry : order_) {
    const Graphic* g = entry.graphic.get();
    if (!g || g->object().destroyed()) continue;
    UIElement e{entry.graphic, {}, false};
    e.clipped = Clip(entry, e.clip);
    elements.push_back(std::move(e));
  }
  return elements;
}

UIHit UISystem::Raycast(Vec2 point) const {
  Refresh();
  // Last drawn is top-most. The first graphic that passes ends the search even if it has no
  // handler, so a plain panel shields what lies under it.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const Graphic* graphic = it->graphic.get();
    if (!graphic || graphic->object().destroyed() || !graphic->raycastTarget ||
        !graphic->WorldRect().Contains(point)) {
      continue;
    }
    // A point that a mask cuts off falls through to the graphics below.
    if (Rect clip; Clip(*it, clip) && !clip.Contains(point)) continue;
    UIHit hit{it->graphic, {}, {}};
    for (const auto& handler : HandlerChain(hit)) {
      auto* h = dynamic_cast<PointerHandler*>(handler.get());
      // The two are looked up separately: a ScrollRect takes drags but no presses, so a widget
      // inside it can get the press while the scroll view gets the drag. A Slider there keeps its
      // own drag.
      if (!hit.pressHandler && h->TakesPress()) hit.pressHandler = handler;
      if (!hit.dragHandler && h->TakesDrag()) hit.dragHandler = handler;
    }
    return hit;
  }
  return {};
}

Ref<Component> UISystem::WorldPressHandlerAt(Vec2 screenPoint) const {
  const auto* physics = scene_.FindSystem<PhysicsWorld>();
  const Ref<Camera> camera = Camera::Main(scene_);
  if (!physics || !camera) return {};
  // Colliders without a usable handler are passed over, so one later in the list can still take
  // the press.
  for (const auto& collider : physics->OverlapPoint(camera->ScreenToWorld(screenPoint))) {
    const Collider2D* c = collider.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    for (const auto& component : c->object().components()) {
      const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
      if (handler && handler->TakesPress() && component->isActiveAndEnabled()) {
        return Ref<Component>(component);
      }
    }
  }
  return {};
}

Ref<Component> UISystem::PressHandlerAt(Vec2 screenPoint) const {
  const UIHit hit = Raycast(screenPoint);
  // A graphic without a press handler yields an empty result instead of letting the world behind
  // it answer.
  return hit.graphic ? hit.pressHandler : WorldPressHandlerAt(screenPoint);
}

// Moves the reference point for the next difference, so call it once per step and share the event:
// positions 100, 104, 104 give differences of 4 and then 0.
PointerEvent UISystem::EventAt(Vec2 position) {
  const PointerEvent e{position, pressPosition_, position - lastEventPosition_};
  lastEventPosition_ = position;
  return e;
}

void UISystem::OnInput(Scene& scene) {
  Input& input = scene.input();
  const Vec2 position = input.pointerPosition;
  Refresh();
  // A pointer no longer held ends the press even when no release was reported.
  const bool endsPress = pressing_ && (input.pointerReleased || !input.pointerHeld);
  const bool idle = !input.pointerPressed && !endsPress && position == lastPosition_ &&
                    hitTestStamp_ == builtStamp_;
  if (idle) return;
  // Stored before any handler runs, so changes that handlers make to the interface cause another
  // hit test next frame.
  hitTestStamp_ = builtStamp_;
  ++hitTests_;
  const UIHit hit = Raycast(position);
  // Comes before the press, so a touch that lands and presses in one frame finds the widget
  // already hovered and Selectable shows its pressed colour.
  UpdateHover(hit, position);
  if (input.pointerPressed) {
    // A press still open when a new one arrives is finished first, at the last known position, so
    // its target gets its release.
    if (pressing_) EndPress(lastPosition_);
    UIHit press = hit;
    if (!hit.graphic) press.pressHandler = WorldPressHandlerAt(position);
    if (press.graphic || press.pressHandler) input.pressTakenByInterface = true;
    BeginPress(press, position);
  }
  // Moving comes before ending, so a release at a new position can still pass the drag threshold
  // and deliver a last OnDrag. A press and release in one frame runs both BeginPress and EndPress.
  if (pressing_ && !(position == lastEventPosition_)) MovePress(position);
  if (pressing_ && (input.pointerReleased || !input.pointerHeld)) EndPress(position);
  lastPosition_ = position;
}

// Compares whole chains, so moving between two children of one handler sends that parent neither
// exit nor enter. Exits go out before enters.
void UISystem::UpdateHover(const UIHit& hit, Vec2 position) {
  const auto now = HandlerChain(hit);
  const PointerEvent e{position, pressPosition_, {}};
  for (const auto& old : hovered_) {
    if (!Contains(now, old)) Deliver(old, [&](PointerHandler& h) { h.OnPointerExit(e); });
  }
  for (const auto& fresh : now) {
    if (!Contains(hovered_, fresh)) Deliver(fresh, [&](PointerHandler& h) { h.OnPointerEnter(e); });
  }
  hovered_ = now;
}

void UISystem::BeginPress(const UIHit& hit, Vec2 position) {
  pressing_ = true;
  dragging_ = false;
  // Set before EventAt, so the first event of a press carries no travel from wherever the pointer
  // was before.
  pressPosition_ = lastEventPosition_ = position;
  pressTarget_ = hit.pressHandler;
  dragTarget_ = hit.dragHandler;
  const PointerEvent e = EventAt(position);
  Deliver(pressTarget_, [&](PointerHandler& h) { h.OnPointerDown(e); });
  Deliver(dragTarget_, [&](PointerHandler& h) { h.OnInitializePotentialDrag(e); });
}

void UISystem::MovePress(Vec2 position) {
  const PointerEvent e = EventAt(position);
  // Measures the straight distance from the press point, not the path travelled: an offset of (6,
  // 8) is exactly 10 and starts the drag, (6, 7) is about 9.2 and does not.
  if (!dragging_ && dragTarget_ && (position - pressPosition_).Length() >= kDragThreshold) {
    dragging_ = true;
    Deliver(dragTarget_, [&](PointerHandler& h) { h.OnBeginDrag(e); });
    // The drag belongs to the scroll view now: the button under it lets go, no click.
    if (!(pressTarget_ == dragTarget_)) {
      Deliver(pressTarget_, [&](PointerHandler& h) { h.OnPointerUp(e); });
      // With no press target left, EndPress sends neither a second release nor a click. A
      // component that takes both press and drag keeps its press and may still be clicked after
      // dragging.
      pressTarget_.reset();
    }
  }
  if (dragging_) Deliver(dragTarget_, [&](PointerHandler& h) { h.OnDrag(e); });
}

void UISystem::EndPress(Vec2 position) {
  const PointerEvent e = EventAt(position);
  // Copied and cleared before the callbacks, so a handler that asks pressing() or dragging()
  // already sees the press as over.
  const Ref<Component> pressed = pressTarget_, dragged = dragTarget_;
  const bool wasDragging = dragging_;
  pressing_ = dragging_ = false;
  pressTarget_.reset();
  dragTarget_.reset();
  if (wasDragging) Deliver(dragged, [&](PointerHandler& h) { h.OnEndDrag(e); });
  if (!pressed) return;
  Deliver(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
  // A click needs the release to land on the handler that was pressed. The lookup runs after
  // OnPointerUp, so a widget that this call disabled or covered gets no click.
  if (PressHandlerAt(position) == pressed) {
    Deliver(pressed, [&](PointerHandler& h) { h.OnPointerClick(e); });
  }
}

}  // namespace engine
