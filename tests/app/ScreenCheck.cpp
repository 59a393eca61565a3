#include "app/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "scene/ui/RendererMeasure.h"
#include "ui/LabelSizeGroup.h"

namespace screen_check {

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kSlack = 0.5f;  // logical pixels of rounding

bool Empty(const Rect& r) {
  // A sliver up to half a pixel thin counts as nothing, so neighbours that merely share an edge do
  // not overlap.
  return r.w <= kSlack || r.h <= kSlack;
}

std::string Px(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", v);
  return buffer;
}

std::string Box(const Rect& r) {
  return Px(r.w) + "x" + Px(r.h) + " at (" + Px(r.x) + ", " + Px(r.y) + ")";
}

std::string Named(const engine::Object& object) {
  return "\"" + object.name + "\"";
}

// The part of `graphic` on screen, inside the masks above it.
Rect VisibleRect(const engine::UIElement& e, const Rect& screen) {
  Rect r = Intersect(e.graphic->WorldRect(), screen);
  return e.clipped ? Intersect(r, e.clip) : r;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// Whether the line of pixels from (x, y) in steps of (dx, dy) is nearly all
// (four in five) of the colour of nothing drawn: black, or the bars' colour.
bool Undrawn(const engine::Image& picture, int x, int y, int dx, int dy, int count) {
  const auto blank = [](const uint8_t* p) {
    const auto near = [&](int r, int g, int b) {
      return std::abs(p[0] - r) <= 3 && std::abs(p[1] - g) <= 3 && std::abs(p[2] - b) <= 3;
    };
    return near(0, 0, 0) || near(10, 10, 15);
  };
  int blanks = 0;
  for (int i = 0; i < count; ++i) blanks += blank(picture.PixelAt(x + i * dx, y + i * dy));
  return blanks >= count * 4 / 5;
}

bool Shown(const engine::Graphic& g) {
  return g.drawColor().a > 0.05f;
}

// The widget on `object` that takes presses now, if any (a switch may carry a
// disabled slider beside the button that flips it).
engine::Ref<engine::Selectable> InteractableOn(const engine::Object& object) {
  for (const auto& component : object.components()) {
    auto widget = std::dynamic_pointer_cast<engine::Selectable>(component);
    if (widget && widget->IsInteractable()) return engine::Ref<engine::Selectable>(widget);
  }
  return {};
}

// A component that takes presses on a world object (a sprite button).
bool WorldPressHandler(const engine::Object& object) {
  for (const auto& component : object.components()) {
    const auto* handler = dynamic_cast<const engine::PointerHandler*>(component.get());
    if (handler && handler->TakesPress() && component->isActiveAndEnabled()) return true;
  }
  return false;
}

// Whether a press somewhere on `visible` goes to `widget`: one that a popup
// covers is out of reach, one that another widget covers in part is not.
bool ReachedSomewhere(const engine::UISystem& ui, const engine::Selectable& widget,
                      const Rect& visible) {
  auto reaches = [&](float u, float v) {
    // u and v are fractions of the visible part, not of the whole widget.
    const Vec2 point{visible.x + visible.w * u, visible.y + visible.h * v};
    return ui.Raycast(point).pressHandler.get() == &widget;
  };
  if (reaches(0.5f, 0.5f)) return true;  // most widgets: at once
  // The centres of a three by three grid: on a widget 120 wide they lie at 20, 60 and 100. A
  // widget open only between these points counts as unreachable.
  for (float u : {1 / 6.0f, 0.5f, 5 / 6.0f}) {
    for (float v : {1 / 6.0f, 0.5f, 5 / 6.0f}) {
      if (reaches(u, v)) return true;
    }
  }
  return false;
}

Rect Union(const Rect& a, const Rect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// The lines of a shown text as they are drawn, one box around them all.
Rect LinesOf(const engine::UIText& text, const engine::TextMeasure& measure) {
  const engine::TextLayout layout = text.Layout(measure);
  const std::vector<Vec2> at = text.LinePositions(layout);
  Rect lines{};
  for (size_t i = 0; i < at.size() && i < layout.lines.size(); ++i) {
    const Rect line{at[i].x, at[i].y, layout.lines[i].width, layout.lineHeight};
    lines = i == 0 ? line : Union(lines, line);
  }
  return lines;
}

// How far apart two boxes are; below zero where they overlap.
float GapBetween(const Rect& a, const Rect& b) {
  return std::max({b.x - (a.x + a.w), a.x - (b.x + b.w), b.y - (a.y + a.h), a.y - (b.y + b.h)});
}

bool Related(const engine::Object& a, const engine::Object& b) {
  return &a == &b || a.transform().IsChildOf(b) || b.transform().IsChildOf(a);
}

// The button (or other widget) a graphic belongs to, if any.
const engine::Object* WidgetAbove(const engine::Graphic& g) {
  for (const engine::Transform* t = &g.transform(); t; t = t->parentTransform()) {
    if (t->object().GetComponent<engine::Selectable>()) return &t->object();
  }
  return nullptr;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

}  // namespace

std::vector<std::string> SpacingProblems(engine::Scene& scene) {
  const interface_test::RendererMeasure measure;
  auto& ui = scene.System<engine::UISystem>();
  struct Placed {
    const engine::Object* object;
    Rect rect;
    std::string what;
  };
  std::vector<Placed> texts, widgets;
  const std::vector<engine::UIElement> drawn = ui.Elements();
  const Rect screen = scene.screen().visible;
  // Where each graphic is drawn, bottom first: a text under a press-taking
  // graphic drawn after it (a popup's backdrop) is out of sight.
  std::unordered_map<const engine::Graphic*, size_t> order;
  for (size_t i = 0; i < drawn.size(); ++i) order[drawn[i].graphic.get()] = i;
  auto inSight = [&](const engine::Graphic& g, const Rect& at) {
    const engine::UIHit hit = ui.Raycast(at.Center());
    const auto above = hit.graphic ? order.find(hit.graphic.get()) : order.end();
    return above == order.end() || above->second <= order[&g];
  };
  std::vector<const engine::Object*> textWidget;  // the button each text is on
  for (const auto& e : drawn) {
    const auto* text = dynamic_cast<const engine::UIText*>(e.graphic.get());
    if (text && !text->text.empty() && Shown(*text) && !Empty(VisibleRect(e, screen))) {
      Rect lines = LinesOf(*text, measure);
      if (e.clipped) lines = Intersect(lines, e.clip);
      if (!Empty(lines) && inSight(*text, lines)) {
        texts.push_back({&text->object(), lines, "text " + Named(text->object())});
        textWidget.push_back(WidgetAbove(*text));
      }
    }
    const engine::Graphic* g = e.graphic.get();
    auto widget = g ? InteractableOn(g->object()) : engine::Ref<engine::Selectable>();
    if (!widget || !Shown(*g)) continue;
    const Rect visible = VisibleRect(e, screen);
    if (Empty(visible) || !ReachedSomewhere(ui, *widget, visible)) continue;
    if (std::none_of(widgets.begin(), widgets.end(),
                     [&](const Placed& w) { return w.object == &widget->object(); })) {
      widgets.push_back({&widget->object(), visible, Named(widget->object())});
    }
  }
  std::vector<std::string> problems;
  auto tooClose = [&](const Placed& a, const Placed& b) {
    const float gap = GapBetween(a.rect, b.rect);
    if (gap >= kTextGap) return;
    problems.push_back(a.what + " is " + (gap < 0 ? "over " : Px(gap) + " px from ") + b.what +
                       " (its lines " + Box(a.rect) + ")");
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      // The labels of one button are laid out together ("+" "10").
      const bool sameButton = textWidget[i] && textWidget[i] == textWidget[j];
      if (!sameButton && !Related(*texts[i].object, *texts[j].object)) tooClose(texts[i], texts[j]);
    }
    for (const Placed& widget : widgets) {
      // A text on a widget (its label, or one laid over it) is its business.
      if (Related(*texts[i].object, *widget.object) || Contains(widget.rect, texts[i].rect)) {
        continue;
      }
      tooClose(texts[i], widget);
    }
  }
  return problems;
}

std::vector<std::string> TextProblems(engine::Scene& scene) {
  std::vector<std::string> problems;
  const interface_test::RendererMeasure measure;
  const Rect screen = scene.screen().visible;
  for (const auto& e : scene.System<engine::UISystem>().Elements()) {
    const auto* text = dynamic_cast<const engine::UIText*>(e.graphic.get());
    if (!text || text->text.empty() || !Shown(*text) || Empty(VisibleRect(e, screen))) continue;
    const Rect box = text->WorldRect();
    const engine::TextLayout layout = text->Layout(measure);
    const std::string what = "text " + Named(text->object()) + " \"" + text->text + "\"";
    if (layout.brokeWord) problems.push_back(what + " breaks a word across lines");
    if (layout.height() > box.h + kSlack || layout.width() > box.w + kSlack) {
      problems.push_back(what + " needs " + Px(layout.width()) + "x" + Px(layout.height()) +
                         " and is cut by its box " + Box(box));
    }
    // A label that shares its size with its neighbours' is held to its own look's.
    const LabelSizeGroup::Member* shared = LabelSizeGroup::MemberFor(*text);
    const float style = shared ? shared->style : text->bestFit ? text->maxSize : text->fontSize;
    if (layout.fontSize < style * kTextFloor - 0.01f) {
      problems.push_back(what + " is shrunk to " + Px(layout.fontSize) + " px of its " + Px(style) +
                         " px");
    }
    if (layout.fontSize < kMinTextSize - 0.01f) {
      problems.push_back(what + " is drawn at " + Px(layout.fontSize) + " px, under " +
                         Px(kMinTextSize) + " px");
    }
  }
  return problems;
}

std::vector<std::string> TapProblems(engine::Scene& scene) {
  auto& ui = scene.System<engine::UISystem>();
  struct Reachable {
    const engine::Object* object;
    Rect visible;
    Rect whole;
  };
  std::vector<Reachable> reachable;
  for (const auto& e : ui.Elements()) {
    const engine::Graphic* g = e.graphic.get();
    if (!g) continue;
    // The widget a press on this graphic goes to: itself or the nearest above it.
    engine::Ref<engine::Selectable> widget;
    for (const engine::Transform* t = &g->transform(); t && !widget; t = t->parentTransform()) {
      widget = InteractableOn(t->object());
    }
    if (!widget) continue;
    if (std::any_of(reachable.begin(), reachable.end(),
                    [&](const Reachable& r) { return r.object == &widget->object(); })) {
      continue;
    }
    Rect visible = Intersect(widget->rectTransform()->WorldRect(), scene.screen().visible);
    if (e.clipped) visible = Intersect(visible, e.clip);
    if (Empty(visible) || !ReachedSomewhere(ui, *widget, visible)) continue;
    reachable.push_back({&widget->object(), visible, widget->rectTransform()->WorldRect()});
  }
  // Sprite buttons in the world: a press over no interface graphic reaches them.
  auto camera = engine::Camera::Main(scene);
  for (const auto& object : scene.objects()) {
    if (!camera || !object->activeInHierarchy() || object->destroyed()) continue;
    const auto* area = object->GetComponent<engine::CircleCollider2D>();
    if (!area || !area->isActiveAndEnabled() || !WorldPressHandler(*object)) continue;
    const engine::Vec3 at = object->transform().position();
    const Vec2 centre = camera->WorldToScreen({at.x + area->offset().x, at.y + area->offset().y});
    const float across = 2 * area->radius() * camera->view().pixelsPerUnit;
    const Rect box{centre.x - across / 2, centre.y - across / 2, across, across};
    if (ui.Raycast(centre).graphic) continue;  // under the interface
    reachable.push_back({object.get(), box, box});
  }
  std::vector<std::string> problems;
  for (size_t i = 0; i < reachable.size(); ++i) {
    const engine::Object& a = *reachable[i].object;
    const Rect whole = reachable[i].whole;
    if (std::min(whole.w, whole.h) < kMinTapSide - kSlack) {
      problems.push_back("tap target " + Named(a) + " is " + Box(whole) + ", under " +
                         Px(kMinTapSide) + " px");
    }
    for (size_t j = i + 1; j < reachable.size(); ++j) {
      const engine::Object& b = *reachable[j].object;
      if (a.transform().IsChildOf(b) || b.transform().IsChildOf(a)) continue;
      const Rect overlap = Intersect(reachable[i].visible, reachable[j].visible);
      if (!Empty(overlap)) {
        problems.push_back("tap targets " + Named(a) + " and " + Named(b) + " overlap by " +
                           Box(overlap));
      }
    }
  }
  return problems;
}

std::vector<std::string> CutEdges(const engine::Image& picture) {
  std::vector<std::string> cut;
  if (picture.empty()) return cut;
  const int w = picture.width(), h = picture.height();
  // Returns 1 or 0 so that the edge counts can add it up; faint pixels such as soft shadows stay
  // under the threshold.
  auto opaque = [&](int x, int y) { return picture.PixelAt(x, y)[3] >= 160 ? 1 : 0; };
  int counts[4] = {0, 0, 0, 0};  // left, top, right, bottom
  for (int y = 0; y < h; ++y) {
    counts[0] += opaque(0, y);
    counts[2] += opaque(w - 1, y);
  }
  for (int x = 0; x < w; ++x) {
    counts[1] += opaque(x, 0);
    counts[3] += opaque(x, h - 1);
  }
  const char* names[4] = {"left", "top", "right", "bottom"};
  const int lengths[4] = {h, w, h, w};
  // A side is cut when enough solid pixels lie on it and the opposite side has fewer than half as
  // many. With 10 on the left, 4 on the right reports the left edge, while 5 does not. Art that
  // fills its frame touches both sides alike and passes.
  for (int side = 0; side < 4; ++side) {
    // Art that merely grazes its frame leaves a pixel or two on the edge.
    const bool touches = counts[side] >= std::min(lengths[side], 6);
    // The order left, top, right, bottom puts the opposite side two places on.
    if (touches && counts[(side + 2) % 4] * 2 < counts[side]) cut.push_back(names[side]);
  }
  return cut;
}

std::vector<std::string> SpriteProblems(engine::Scene& scene, std::set<uint64_t>& checked) {
  std::vector<std::string> problems;
  auto look = [&](const engine::SpritePtr& sprite, const engine::Object& object) {
    if (!sprite || !checked.insert(sprite->id()).second) return;
    const auto cut = CutEdges(sprite->image());
    if (cut.empty()) return;
    std::string sides;
    for (const auto& side : cut) sides += (sides.empty() ? "" : ", ") + side;
    problems.push_back("sprite of " + Named(object) + " (" + std::to_string(sprite->width()) + "x" +
                       std::to_string(sprite->height()) + ") is cut at its " + sides + " edge");
  };
  for (const auto& e : scene.System<engine::UISystem>().Elements()) {
    const auto* image = dynamic_cast<const engine::UIImage*>(e.graphic.get());
    if (!image || !Shown(*image) || image->fillAmount < 1 ||
        Empty(VisibleRect(e, scene.screen().visible))) {
      continue;
    }
    look(image->sprite, image->object());
  }
  return problems;
}

std::vector<std::string> ShapeProblems(engine::Scene& scene, const engine::Image& picture) {
  std::vector<std::string> problems;
  const int w = picture.width(), h = picture.height();
  if (w < 2 || h < 2) return {"no picture"};
  // A band may hide under a bar of the interface at the very edge: every
  // row and every column of the picture is looked at.
  for (int y = 0; y < h; ++y) {
    if (!Undrawn(picture, 0, y, 1, 0, w)) continue;
    problems.push_back("a black band across the " + std::to_string(w) + "x" + std::to_string(h) +
                       " screen at row " + std::to_string(y));
    break;
  }
  for (int x = 0; x < w; ++x) {
    if (!Undrawn(picture, x, 0, 0, 1, h)) continue;
    problems.push_back("a black band down the " + std::to_string(w) + "x" + std::to_string(h) +
                       " screen at column " + std::to_string(x));
    break;
  }
  const engine::ScreenShape& screen = scene.screen();
  for (const auto& e : scene.System<engine::UISystem>().Elements()) {
    const engine::Graphic* g = e.graphic.get();
    // Texts and what takes presses; flying decorations may leave the screen.
    const bool widget = dynamic_cast<const engine::UIText*>(g) || (g && g->raycastTarget);
    if (!widget || !Shown(*g) || e.clipped) continue;
    const Rect whole = g->WorldRect();
    if (Empty(Intersect(whole, screen.visible))) continue;  // away off screen, not cut
    if (!Inside(whole, screen.visible)) {
      problems.push_back(Named(g->object()) + " " + Box(whole) + " is cut by the screen's edge " +
                         Box(screen.visible));
    }
  }
  return problems;
}

}  // namespace screen_check
