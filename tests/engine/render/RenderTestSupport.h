/*
 * Builds the smallest scenes the drawing tests need: one camera over an opaque black background,
 * and plain sprites placed at a point. The returned references point at components of objects made
 * by the scene, so they are usable only while the scene keeps those objects.
 */
#pragma once
// Small helpers of the rendering tests: plain-colour sprites and a scene with a camera.
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {

inline constexpr Color kBackground{0, 0, 0, 1};

inline SpritePtr SolidSprite(int w, int h, Color color, Vec2 pivot = {0.5f, 0.5f}) {
  return Sprite::Make(Image(w, h, color), 100, pivot);
}

inline Camera& AddCamera(Scene& scene, Vec2 at = {}) {
  auto object = scene.CreateObject("Camera");
  object->transform().localPosition = at;
  auto& camera = object->AddComponent<Camera>();
  camera.SetBackground(kBackground);
  return camera;
}

inline SpriteRenderer& AddSprite(Scene& scene, const SpritePtr& sprite, Vec2 at, int layer = 0,
                                 int order = 0) {
  auto object = scene.CreateObject("Sprite");
  object->transform().localPosition = at;
  auto& renderer = object->AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingLayer = layer;
  renderer.orderInLayer = order;
  return renderer;
}

// Each channel, alpha included, may differ on its own. With 8-bit pixels one step is about 0.004,
// so the default 0.02 lets some five steps of rounding or blending pass.
inline bool Near(Color a, Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

}  // namespace engine::test
