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

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Collect(Object& object, bool isRoot, Rect clip, bool clipped, std::vector<UIElement>& out) {
  if (!object.activeInHierarchy() || object.destroyed()) return;
  if (!isRoot && object.GetComponent<Canvas>()) return;  // a nested canvas draws as its own root
  if (auto* mask = object.GetComponent<Mask>(); mask && mask->enabled()) {
    if (auto* rect = RectOf(object)) {
      clip = clipped ? Intersect(clip, rect->WorldRect()) : rect->WorldRect();
      clipped = true;
    }
  }
  for (const auto& c : object.components()) {
    if (auto g = std::dynamic_pointer_cast<Graphic>(c); g && g->enabled()) {
      out.push_back({Ref<Graphic>(g), clip, clipped});
    }
  }
  for (const auto& child : object.transform().children()) {
    Collect(*child, false, clip, clipped, out);
  }
}

// Calls `f` on the handler behind `target` while it is alive and active.
template <class F>
void Deliver(const Ref<Component>& target, F&& f) {
  auto component = target.lock();
  if (!component || !component->isActiveAndEnabled()) return;
  if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) f(*handler);
}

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

}  // namespace

bool UIElement::Hits(Vec2 point) const {
  const Graphic* g = graphic.get();
  return g && g->WorldRect().Contains(point) && (!clipped || clip.Contains(point));
}

std::vector<UIElement> UISystem::Elements() const {
  std::vector<Ref<Canvas>> canvases;
  for (const auto& o : scene_.objects()) {
    if (auto canvas = o->GetRef<Canvas>(); canvas && canvas->isActiveAndEnabled()) {
      canvases.push_back(canvas);
    }
  }
  std::stable_sort(
      canvases.begin(), canvases.end(),
      [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UIElement> elements;
  for (const auto& canvas : canvases) Collect(canvas->object(), true, {}, false, elements);
  return elements;
}

UIHit UISystem::Raycast(Vec2 point) const {
  const auto elements = Elements();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    auto graphic = it->graphic.lock();
    if (!graphic || !graphic->raycastTarget || !it->Hits(point)) continue;
    UIHit hit{it->graphic, {}, {}};
    for (const auto& handler : HandlerChain(hit)) {
      auto* h = dynamic_cast<PointerHandler*>(handler.get());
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
  return hit.graphic ? hit.pressHandler : WorldPressHandlerAt(screenPoint);
}

PointerEvent UISystem::EventAt(Vec2 position) {
  const PointerEvent e{position, pressPosition_, position - lastEventPosition_};
  lastEventPosition_ = position;
  return e;
}

void UISystem::OnInput(Scene& scene) {
  Input& input = scene.input();
  const Vec2 position = input.pointerPosition;
  const UIHit hit = Raycast(position);
  UpdateHover(hit, position);
  if (input.pointerPressed) {
    if (pressing_) EndPress(lastPosition_);
    UIHit press = hit;
    if (!hit.graphic) press.pressHandler = WorldPressHandlerAt(position);
    if (press.graphic || press.pressHandler) input.pressTakenByInterface = true;
    BeginPress(press, position);
  }
  if (pressing_ && !(position == lastEventPosition_)) MovePress(position);
  if (pressing_ && (input.pointerReleased || !input.pointerHeld)) EndPress(position);
  lastPosition_ = position;
}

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
  pressPosition_ = lastEventPosition_ = position;
  pressTarget_ = hit.pressHandler;
  dragTarget_ = hit.dragHandler;
  const PointerEvent e = EventAt(position);
  Deliver(pressTarget_, [&](PointerHandler& h) { h.OnPointerDown(e); });
  Deliver(dragTarget_, [&](PointerHandler& h) { h.OnInitializePotentialDrag(e); });
}

void UISystem::MovePress(Vec2 position) {
  const PointerEvent e = EventAt(position);
  if (!dragging_ && dragTarget_ && (position - pressPosition_).Length() >= kDragThreshold) {
    dragging_ = true;
    Deliver(dragTarget_, [&](PointerHandler& h) { h.OnBeginDrag(e); });
    // The drag belongs to the scroll view now: the button under it lets go, no click.
    if (!(pressTarget_ == dragTarget_)) {
      Deliver(pressTarget_, [&](PointerHandler& h) { h.OnPointerUp(e); });
      pressTarget_.reset();
    }
  }
  if (dragging_) Deliver(dragTarget_, [&](PointerHandler& h) { h.OnDrag(e); });
}

void UISystem::EndPress(Vec2 position) {
  const PointerEvent e = EventAt(position);
  const Ref<Component> pressed = pressTarget_, dragged = dragTarget_;
  const bool wasDragging = dragging_;
  pressing_ = dragging_ = false;
  pressTarget_.reset();
  dragTarget_.reset();
  if (wasDragging) Deliver(dragged, [&](PointerHandler& h) { h.OnEndDrag(e); });
  if (!pressed) return;
  Deliver(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
  if (PressHandlerAt(position) == pressed) {
    Deliver(pressed, [&](PointerHandler& h) { h.OnPointerClick(e); });
  }
}

}  // namespace engine
