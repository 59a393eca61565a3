#include "scene/art/Previews.h"

#include "scene/art/Arrows.h"
#include "scene/art/Crossbows.h"

namespace art {
namespace {

SpritePtr Preview(DrawFn drawItem) {
  const float half = kPreviewSize / 2;
  return PaintSprite(
      Extent::Around(half, half), [half, drawItem = std::move(drawItem)](Painter& p) {
        p.Shadow(Shape::Circle({}, half * 0.55f), {}, half * 0.4f, Hex(0xFFFFFF, 0.35f));
        drawItem(p);
      });
}

}  // namespace

SpritePtr CrossbowPreview(int index) {
  return Preview([index](Painter& p) {
    p.Translate({0, 4});
    p.Scale({0.82f, 0.82f});
    DrawCrossbow(p, index);
    // A bolt on the rail, as the player will see it.
    p.Translate({0, -35});
    DrawArrow(p, 0);
  });
}

SpritePtr ArrowPreview(int index) {
  return Preview([index](Painter& p) {
    // Along the diagonal, small enough that the tip, the fletching and the
    // shadow all stay inside the frame.
    p.Rotate(45);
    p.Scale({1.3f, 1.3f});
    p.Shadow(Shape::Box({-4, -58, 8, 116}, 4), {4, 4}, 4, Hex(0, 0.25f));
    DrawArrow(p, index);
  });
}

}  // namespace art
