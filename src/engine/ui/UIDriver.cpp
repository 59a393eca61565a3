/*
 * Carries out scripted presses, holds, drags and selections by writing pointer state into the
 * scene's input and running frames. Each action finds its widget by name with FindWidget, picks a
 * visible point and checks with a raycast what lies there through Aim, then runs the pointer steps
 * in order. Errors travel back as text, and an empty string lets the next step go ahead. The
 * listing functions at the end move no pointer and read the drawing order instead.
 */
#include "engine/ui/UIDriver.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {

constexpr int kDragSteps = 5;
// Ends a hold even when the scene's unscaled time does not advance or the requested duration is
// infinite.
constexpr int kMaxHoldFrames = 100000;

std::string Quoted(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

// The first object named `name` that is active and carries an enabled T
// (interactable, for widgets); otherwise the reason the best candidate fails.
template <class T>
Ref<T> FindWidget(Scene& scene, std::string_view name, std::string_view kind, std::string* error) {
  // Rank tells how far a candidate got: 0 has the name but not the component, 1 is inactive, 2 is
  // not interactable. If a plain object and an inactive button share the name, the error reports
  // the inactive button.
  int bestRank = -1;
  std::string reason = "no object named " + Quoted(name);
  for (const auto& o : scene.objects()) {
    if (o->name != name || o->destroyed()) continue;
    auto widget = o->GetRef<T>();
    int rank = 0;
    std::string why = Quoted(name) + " is not a " + std::string(kind);
    if (widget) {
      rank = 1;
      why = Quoted(name) + " is inactive";
      if (widget->isActiveAndEnabled()) {
        rank = 2;
        why = Quoted(name) + " is not interactable";
        // Decided at compile time, because a type such as RectTransform has no IsInteractable to
        // call; for those, active and enabled is enough.
        if constexpr (std::is_base_of_v<Selectable, T>) {
          if (widget->IsInteractable()) return widget;
        } else {
          return widget;
        }
      }
    }
    // The strict comparison keeps the first reason among candidates of equal rank.
    if (rank > bestRank) {
      bestRank = rank;
      reason = why;
    }
  }
  if (error) *error = reason;
  return {};
}

UISystem& System(Scene& scene) {
  return scene.System<UISystem>();
}

// The centre of the part of `object`'s rectangle that its masks leave visible.
bool VisiblePoint(Scene& scene, const Object& object, Vec2& point) {
  const RectTransform* rect = RectOf(object);
  if (!rect) return false;
  Rect visible = rect->WorldRect();
  for (const auto& e : System(scene).Elements()) {
    const Graphic* g = e.graphic.get();
    // Clips are taken from the drawn elements of this very object; an object with no clipped
    // graphic keeps its whole rectangle.
    if (!g || &g->object() != &object || !e.clipped) continue;
    const float x0 = std::max(visible.x, e.clip.x), y0 = std::max(visible.y, e.clip.y);
    const float x1 = std::min(visible.x + visible.w, e.clip.x + e.clip.w);
    const float y1 = std::min(visible.y + visible.h, e.clip.y + e.clip.h);
    // Intersects the rectangle with the clip: x from 0 to 100 under a clip from 60 to 200 leaves
    // 60 to 100, with its centre at 80. When the two do not meet, the width or height turns
    // negative and is caught below.
    visible = {x0, y0, x1 - x0, y1 - y0};
  }
  if (visible.w <= 0 || visible.h <= 0) return false;
  point = visible.Center();
  return true;
}

std::string HitName(const UIHit& hit) {
  const Graphic* g = hit.graphic.get();
  return g ? Quoted(g->object().name) : std::string("nothing");
}

// Finds the point to press on `object` and checks that `reaches` accepts
// what the pointer would hit there.
template <class Reaches>
std::string Aim(Scene& scene, const Object& object, Vec2& point, Reaches&& reaches) {
  // The point is written only when some part is visible, so callers use it only after an empty
  // result.
  if (!VisiblePoint(scene, object, point)) return Quoted(object.name) + " is not on screen";
  const UIHit hit = System(scene).Raycast(point);
  if (reaches(hit)) return {};
  return Quoted(object.name) + " is covered by " + HitName(hit);
}

void PointerDown(Scene& scene, Vec2 at, const FrameRunner& runFrame) {
  Input& input = scene.input();
  input.pointerPosition = at;
  // The input is filled in before the frame runs, so that frame sees the press and the hold
  // together at the new position.
  input.pointerPressed = input.pointerHeld = true;
  runFrame();
}

void PointerMove(Scene& scene, Vec2 to, const FrameRunner& runFrame) {
  scene.input().pointerPosition = to;
  runFrame();
}

void PointerUp(Scene& scene, Vec2 at, const FrameRunner& runFrame) {
  Input& input = scene.input();
  input.pointerPosition = at;
  input.pointerHeld = false;
  // The release and the end of the hold fall in the same frame.
  input.pointerReleased = true;
  runFrame();
}

std::string ClickObject(Scene& scene, const Ref<Component>& widget, const FrameRunner& runFrame) {
  Vec2 point;
  std::string error = Aim(scene, widget->object(), point,
                          [&](const UIHit& hit) { return hit.pressHandler == widget; });
  if (!error.empty()) return error;
  PointerDown(scene, point, runFrame);
  // The widget is not touched after the press, so a click may destroy it.
  PointerUp(scene, point, runFrame);
  return {};
}

template <class T>
std::vector<Ref<T>> ActiveInDrawingOrder(Scene& scene) {
  std::vector<Ref<T>> found;
  // Widgets are found through the graphics on their objects, which the drawing order lists.
  for (const auto& e : System(scene).Elements()) {
    const Graphic* g = e.graphic.get();
    if (!g) continue;
    if constexpr (std::is_base_of_v<Graphic, T>) {
      if (auto t = RefCast<T>(e.graphic)) found.push_back(t);
    } else {
      auto t = g->object().GetRef<T>();
      // An object with several graphics appears once for each of them, so its widget is added the
      // first time only. A widget whose object has no graphic in the drawing order is not found.
      if (t && !std::any_of(found.begin(), found.end(), [&](const Ref<T>& f) { return f == t; })) {
        found.push_back(t);
      }
    }
  }
  return found;
}

}  // namespace

Ref<Button> FindButton(Scene& scene, std::string_view name, std::string* error) {
  return FindWidget<Button>(scene, name, "button", error);
}

std::string PressButton(Scene& scene, std::string_view name, const FrameRunner& runFrame) {
  std::string error;
  auto button = FindButton(scene, name, &error);
  if (!button) return error;
  return ClickObject(scene, button, runFrame);
}

std::string HoldWidget(Scene& scene, std::string_view name, float seconds,
                       const FrameRunner& runFrame) {
  std::string error;
  auto widget = FindWidget<RectTransform>(scene, name, "interface object", &error);
  if (!widget) return error;
  // The lookup was for a RectTransform and did not check interactability, so a widget on the same
  // object is checked here.
  if (auto* selectable = widget->object().GetComponent<Selectable>();
      selectable && !selectable->IsInteractable()) {
    return Quoted(name) + " is not interactable";
  }
  Object& object = widget->object();
  Vec2 point;
  error = Aim(scene, object, point, [&](const UIHit& hit) {
    const Graphic* g = hit.graphic.get();
    // A child's graphic drawn over the widget counts as part of it.
    return g && g->transform().IsChildOf(object);
  });
  if (!error.empty()) return error;
  PointerDown(scene, point, runFrame);
  // The end is reckoned from after the press frame. A negative or NaN duration counts as zero and
  // goes straight to the release.
  const double until = scene.time().unscaledTime + std::max(0.0f, seconds);
  // The small tolerance absorbs rounding in the summed frame times, which could otherwise cost an
  // extra frame: 0.5 seconds at 0.1 per frame should take five.
  for (int i = 0; i < kMaxHoldFrames && scene.time().unscaledTime < until - 1e-6; ++i) runFrame();
  PointerUp(scene, point, runFrame);
  return {};
}

std::string DragScrollView(Scene& scene, std::string_view name, float dx,
                           const FrameRunner& runFrame) {
  std::string error;
  auto scroll = FindWidget<ScrollRect>(scene, name, "scroll view", &error);
  if (!scroll) return error;
  // Rejected before the pointer goes down, so a bad distance leaves the input untouched.
  if (!std::isfinite(dx)) return "drag distance must be a number";
  Vec2 start;
  error = Aim(scene, scroll->object(), start,
              [&](const UIHit& hit) { return hit.dragHandler == Ref<Component>(scroll); });
  if (!error.empty()) return error;
  PointerDown(scene, start, runFrame);
  for (int step = 1; step <= kDragSteps; ++step) {
    // Each position is computed from the start, so rounding does not build up. A dx of 100 visits
    // 20, 40, 60, 80 and 100, then releases at 100, which makes seven frames with the press.
    PointerMove(scene, start + Vec2{dx * static_cast<float>(step) / kDragSteps, 0}, runFrame);
  }
  PointerUp(scene, start + Vec2{dx, 0}, runFrame);
  return {};
}

std::string SelectOption(Scene& scene, std::string_view name, int index,
                         const FrameRunner& runFrame) {
  std::string error;
  auto dropdown = FindWidget<Dropdown>(scene, name, "dropdown", &error);
  if (!dropdown) return error;
  const int count = static_cast<int>(dropdown->options.size());
  // Checked before the list is opened, so a wrong index leaves the dropdown as it was.
  if (index < 0 || index >= count) {
    return Quoted(name) + " has no option " + std::to_string(index) + " (it has " +
           std::to_string(count) + ")";
  }
  if (!dropdown->expanded()) {
    error = ClickObject(scene, dropdown, runFrame);
    if (!error.empty()) return error;
  }
  // Frames may have run since the lookup, so both the reference and the open state are checked
  // again before an option is sought.
  if (!dropdown || !dropdown->expanded()) return Quoted(name) + " did not open its list";
  // An option is pressed as an ordinary button under its generated name, so it must also be
  // visible and uncovered.
  return PressButton(scene, Dropdown::OptionName(name, index), runFrame);
}

std::vector<std::string> ButtonNames(Scene& scene) {
  std::vector<std::string> names;
  for (const auto& button : ActiveInDrawingOrder<Button>(scene)) {
    // The drawing order says nothing about interactability, so disabled buttons are dropped here.
    if (button->IsInteractable()) names.push_back(button->object().name);
  }
  return names;
}

std::vector<TextEntry> TextContents(Scene& scene) {
  std::vector<TextEntry> entries;
  for (const auto& text : ActiveInDrawingOrder<UIText>(scene)) {
    // Name and text are copied, so the entries stay valid when the scene changes.
    entries.push_back({text->object().name, text->text});
  }
  return entries;
}

}  // namespace engine
