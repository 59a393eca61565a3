/*
 * Steps velocity, then position and spin, by the frame's time, after Start has scheduled the
 * object's destruction `lifetime` seconds ahead.
 */
#include "game/Tumble.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

void Tumble::Start() {
  scene().Destroy(object().ref(), lifetime);
}

void Tumble::Update() {
  const float dt = static_cast<float>(scene().time().deltaTime);
  velocity.y -= gravity * dt;
  auto& t = transform();
  engine::Vec3 at = t.position();
  at.x += velocity.x * dt;
  at.y += velocity.y * dt;
  t.SetPosition(at);
  t.localRotation += spin * dt;
}
