/*
 * Draws a sprite or a plain rectangle, whole or partly filled. DrawRect settles the area first,
 * and Draw then picks the draw call from the fill amount, the fill method and whether there is a
 * sprite.
 */
#include "engine/ui/UIImage.h"

#include "engine/render/Sprite.h"

namespace engine {

Rect UIImage::DrawRect() const {
  const Rect r = WorldRect();
  if (!preserveAspect || !sprite) return r;
  const Vec2 art = sprite->logicalSize();
  if (art.x <= 0 || art.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  // The smaller ratio keeps the whole sprite inside: 50 x 50 art in a 200 x 100 box scales by 2
  // and is centred with 50 free on each side.
  const float scale = std::min(r.w / art.x, r.h / art.y);
  const Vec2 size{art.x * scale, art.y * scale};
  return {r.x + (r.w - size.x) / 2, r.y + (r.h - size.y) / 2, size.x, size.y};
}

void UIImage::Draw(DrawList& list) const {
  const Color c = drawColor();
  if (c.a <= 0 || !canvas()) return;
  const Rect dest = DrawRect();
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  // Tested before the sprite, so a radial fill takes this path even without one.
  if (amount < 1 && fillMethod == FillMethod::Radial360) {
    list.DrawSpriteRadial(sprite, dest, amount, c);
  } else if (amount < 1 && sprite) {
    list.DrawSpriteFilled(sprite, dest,
                          fillMethod == FillMethod::Vertical ? FillFrom::Bottom : FillFrom::Left,
                          amount, c);
  } else if (amount < 1) {
    Rect part = dest;
    if (fillMethod == FillMethod::Vertical) {
      part.h *= amount;
      // Keeps the bottom edge in place: a height of 100 at 0.25 becomes 25, moved down by 75.
      part.y += dest.h - part.h;
    } else {
      part.w *= amount;
    }
    list.FillRect(part, c);
  } else if (sprite) {
    list.DrawSprite(sprite, dest, c);
  } else {
    list.FillRect(dest, c);
  }
}

}  // namespace engine
