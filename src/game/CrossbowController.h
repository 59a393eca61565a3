/*
 * Holds two ways to show a crossbow: whole objects made from templates, and sprite triples laid
 * over three renderers.
 */
#pragma once
// Shows the crossbow the player chose, and replaces it when another is taken.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

struct CrossbowPart {
  std::shared_ptr<const engine::Sprite> center, left, right;
};

struct CrissbowImages {
  std::shared_ptr<const engine::Sprite> Center, Left, Right;
};

class CrossbowController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CrossbowController";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Ref<engine::SpriteRenderer> Center, Left, Right;
  // Looks for NextCrossbow; SetCrossbow reads CrossBowsTemplates instead.
  std::vector<CrossbowPart> Crossbows;
  std::vector<engine::Template> CrossBowsTemplates;
  engine::Ref<engine::Object> instCrossPoint;
  // The crossbow now shown. UpdateCrossbow does nothing while it is null, so a first one has to
  // come from SetCrossbow.
  engine::Ref<engine::Object> InstantiateCrossbow;
  engine::Ref<engine::Animator> animator;
  int currCrossbow = 0;
  // Number of NextCrossbow calls so far, reduced to a list index only at the point of use.
  int d = 0;

  void Awake() override;
  void SetCrossbow(int i);
  void Shot();
  void UpdateCrossbow();
  void NextCrossbow();

  const engine::OperationTable& Operations() const override;
};
