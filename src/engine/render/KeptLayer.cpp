#include "engine/render/KeptLayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Fnv1a.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// What pixels cost against those of a blended textured quad, as Mesa's
// software rasterizer shades them: showing the whole layer (an opaque
// copy), a vertex-coloured gradient, untextured triangles.
constexpr float kCopyWeight = 0.8f;
constexpr float kGradientWeight = 0.4f;
constexpr float kUntexturedWeight = 0.5f;
// A layer not in use is taken up only when it costs clearly less, so that a
// frame on the edge does not switch every frame.
constexpr float kTakeUpMargin = 0.8f;
// A frame draws at most this many parts of the layer again: more are
// merged, two at a time, those whose merging adds the least first; many more
// are drawn again as one.
constexpr size_t kMostParts = 4;
constexpr size_t kMostPartsToPair = 32;

uint64_t SpriteId(const SpritePtr& sprite) {
  return sprite ? sprite->id() : 0;
}

float Area(const Rect& r) {
  return std::max(0.0f, r.w) * std::max(0.0f, r.h);
}

Rect Union(const Rect& a, const Rect& b) {
  if (Area(a) <= 0) return b;
  if (Area(b) <= 0) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect BoundsOf(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  Vec2 lo = points[0], hi = points[0];
  for (const Vec2& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The rectangle `dest` turned `degrees` clockwise about its pivot.
Rect TurnedBounds(const Rect& dest, float degrees, Vec2 pivot) {
  if (std::remainder(degrees, 360.0f) == 0) return dest;
  const Vec2 about{dest.x + dest.w * pivot.x, dest.y + dest.h * pivot.y};
  const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
  std::vector<Vec2> corners;
  for (const Vec2 corner :
       {Vec2{dest.x, dest.y}, Vec2{dest.x + dest.w, dest.y}, Vec2{dest.x + dest.w, dest.y + dest.h},
        Vec2{dest.x, dest.y + dest.h}}) {
    const Vec2 d = corner - about;
    corners.push_back({about.x + d.x * c - d.y * s, about.y + d.x * s + d.y * c});
  }
  return BoundsOf(corners);
}

class Describer {
 public:
  Describer(TextRenderer& text, float pixelScale) : text_(text), pixelScale_(pixelScale) {}

  KeptLayer::Entry operator()(const QuadCommand& q) const {
    Fnv1a f;
    f.Add(0).Add(SpriteId(q.sprite)).Add(q.source).Add(q.dest).Add(q.rotation).Add(q.pivot);
    f.Add(q.tint).Add(q.flipX).Add(q.flipY);
    return {f.value(), TurnedBounds(q.dest, q.rotation, q.pivot), 1};
  }
  KeptLayer::Entry operator()(const RectCommand& r) const {
    return {Fnv1a().Add(1).Add(r.rect).Add(r.color).value(), r.rect, 1};
  }
  KeptLayer::Entry operator()(const GeometryCommand& g) const {
    Fnv1a f;
    f.Add(2).Add(SpriteId(g.sprite)).Add(g.vertices.size()).Add(g.indices.size());
    std::vector<Vec2> points;
    for (const Vertex& v : g.vertices) {
      f.Add(v.position).Add(v.color).Add(v.uv);
      points.push_back(v.position);
    }
    for (int i : g.indices) f.Add(i);
    return {f.value(), BoundsOf(points), g.sprite ? 1 : kUntexturedWeight};
  }
  KeptLayer::Entry operator()(const TextCommand& t) const {
    Fnv1a f;
    f.Add(3).Add(std::string_view(t.text)).Add(t.box).Add(t.color).Add(t.style.font);
    f.Add(t.style.size).Add(t.style.hAlign).Add(t.style.vAlign).Add(t.style.wrap);
    f.Add(t.style.lineSpacing).Add(t.style.outlineWidth).Add(t.style.outlineColor);
    f.Add(t.style.shadowOffset).Add(t.style.shadowColor);
    // Where its runs land, shadow and outline included: a text may reach past its box.
    runs_.clear();
    text_.AppendQuads(t, pixelScale_, runs_);
    Rect bounds;
    for (const QuadCommand& run : runs_) bounds = Union(bounds, run.dest);
    return {f.value(), bounds, 1};
  }
  KeptLayer::Entry operator()(const PushClipCommand& c) const {
    return {Fnv1a().Add(4).Add(c.rect).value(), c.rect, 0};
  }
  KeptLayer::Entry operator()(const PopClipCommand&) const {
    return {Fnv1a().Add(5).value(), {}, 0};
  }

 private:
  TextRenderer& text_;
  float pixelScale_;
  mutable std::vector<QuadCommand> runs_;
};

// Adds the pixels `r` may touch (a pixel more on each side, for rounding) to
// `parts`, merging the parts it meets.
void AddPart(std::vector<Rect>& parts, Rect r, const Rect& screen) {
  r = Intersect({r.x - 1, r.y - 1, r.w + 2, r.h + 2}, screen);
  if (Area(r) <= 0) return;
  for (size_t i = 0; i < parts.size();) {
    if (Area(Intersect(parts[i], r)) > 0) {
      r = Union(r, parts[i]);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  parts.push_back(r);
}

void FewerParts(std::vector<Rect>& parts) {
  if (parts.size() > kMostPartsToPair) {
    Rect all;
    for (const Rect& part : parts) all = Union(all, part);
    parts = {all};
  }
  while (parts.size() > kMostParts) {
    size_t a = 0, b = 1;
    float least = -1;
    for (size_t i = 0; i < parts.size(); ++i) {
      for (size_t j = i + 1; j < parts.size(); ++j) {
        const float added = Area(Union(parts[i], parts[j])) - Area(parts[i]) - Area(parts[j]);
        if (least < 0 || added < least) {
          least = added;
          a = i;
          b = j;
        }
      }
    }
    parts[a] = Union(parts[a], parts[b]);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
  }
}

uint64_t FingerprintOf(const KeptLayer::Look& look) {
  Fnv1a f;
  f.Add(look.background.top).Add(look.background.bottom).Add(look.background.covered);
  return f.Add(look.screen).Add(look.pixelScale).Add(look.fonts).Add(look.textures).value();
}

}  // namespace

KeptLayer::Plan KeptLayer::Next(const DrawList& list, size_t first, const Look& look,
                                TextRenderer& text) {
  std::vector<Entry> entries;
  const Describer describe(text, look.pixelScale);
  const auto& commands = list.commands();
  for (size_t i = first; i < commands.size(); ++i) {
    entries.push_back(std::visit(describe, commands[i]));
  }
  const uint64_t lookNow = FingerprintOf(look);
  const bool comparable = lookNow == lastLook_ && entries.size() == last_.size();
  std::vector<Rect> parts;
  if (comparable) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].fingerprint == last_[i].fingerprint) continue;
      AddPart(parts, last_[i].bounds, look.screen);
      AddPart(parts, entries[i].bounds, look.screen);
    }
  }
  FewerParts(parts);

  const bool gradient = !look.background.covered && !look.background.plain();
  const auto cost = [&](const Rect& area) {
    float c = (gradient ? kGradientWeight : 0) * Area(area);
    for (const Entry& e : entries) c += e.weight * Area(Intersect(e.bounds, area));
    return c;
  };
  float layered = kCopyWeight * Area(look.screen);
  for (const Rect& part : parts) layered += cost(part);
  const bool use = comparable && layered < cost(look.screen) * (using_ ? 1 : kTakeUpMargin);

  last_ = std::move(entries);
  lastLook_ = lookNow;
  if (!use) {
    using_ = holds_ = false;
    return {};
  }
  using_ = true;
  if (!holds_) {
    holds_ = true;
    return {Draw::WholeLayer, {}};
  }
  return {Draw::LayerParts, std::move(parts)};
}

}  // namespace engine
