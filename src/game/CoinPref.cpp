/*
 * Gives a coin a random picture at start, then pays out and hides it when an arrow enters its
 * trigger. Sound and effect follow the payout.
 */
#include "game/CoinPref.h"

#include "common/SingletonObj.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/PlayerStats.h"
#include "ui/SoundController.h"

void CoinPref::Start() {
  renderer = object().GetRef<engine::SpriteRenderer>();
  const int pick = scene().random().Range(0, 3);
  // A pick beyond the list keeps the sprite the renderer already has.
  if (auto r = renderer; r && static_cast<size_t>(pick) < sprites.size()) {
    r->sprite = sprites[static_cast<size_t>(pick)];
  }
}

void CoinPref::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.object().tag != "Bullet") return;
  if (PlayerStats* stats = SingletonObj<PlayerStats>::Instance()) stats->AddCoin(amountCoin);
  // The coin is deactivated rather than destroyed, so its transform can still place the effect
  // below.
  object().SetActive(false);
  if (SoundController* sound = SingletonObj<SoundController>::Instance()) {
    sound->playSound(Sounds::oneCoin);
  }
  if (EffPreff) scene().Instantiate(EffPreff, transform().position().xy(), 0);
}
