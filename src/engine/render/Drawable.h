#pragma once
// Anything that draws. A Drawable is a mixin of a Component: the FrameRenderer
// finds it among the components of active objects, skips disabled
// components, and calls Draw once a frame with a DrawList.
//
// Order of a frame: every World drawable, sorted by (layer, order) and then
// by creation (object creation order, then component order); then every
// Screen drawable, sorted by (layer, order) and then by hierarchy pre-order.
// For Screen drawables `layer` is the canvas's sorting order.
//
// DrawAfterChildren runs after the drawables of every descendant object in
// the same (layer, order) group have drawn: a scroll view's mask pushes its
// clip in Draw and pops it there.
namespace engine {

class DrawList;

enum class DrawSpace { World, Screen };

struct DrawOrder {
  DrawSpace space = DrawSpace::World;
  int layer = 0;  // World: sorting layer; Screen: canvas sorting order
  int order = 0;  // World: order in layer; Screen: usually 0
};

class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual DrawOrder drawOrder() const = 0;
  // World drawables map their pose through list.view(); Screen drawables use
  // logical pixels directly.
  virtual void Draw(DrawList& list) const = 0;
  virtual void DrawAfterChildren(DrawList& /*list*/) const {}
};

}  // namespace engine
