/*
 * Declares a coin whose value, pictures and collection effect are set as data; Start finds the
 * renderer, and the trigger handler does the rest.
 */
#pragma once
// A coin on the target: an arrow passing through collects it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class CoinPref : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CoinPref";
  std::string_view TypeName() const override { return kTypeName; }

  int amountCoin = 1;
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  engine::Ref<engine::SpriteRenderer> renderer;
  // Optional: an empty template means the coin is collected without an effect.
  engine::Template EffPreff;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
