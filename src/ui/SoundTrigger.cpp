/*
 * Passes an entering object tagged "Bullet" on as the level's OnHitEvent; without a level nothing
 * happens.
 */
#include "ui/SoundTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/LevelController.h"

void SoundTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.object().tag != "Bullet") return;
  if (auto level = levCotroll) level->OnHitEvent.Invoke();
}
