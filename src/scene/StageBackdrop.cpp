/*
 * Sets the main camera's background to the top and bottom colours of a stage's look, taking the
 * stage from the game controller at each level start.
 */
#include "scene/StageBackdrop.h"

#include "common/SingletonObj.h"
#include "engine/render/Camera.h"
#include "game/GameController.h"
#include "scene/art/Stages.h"

namespace scene {

void StageBackdrop::ShowStage(int stage) {
  // Built on the first call and kept for all later ones.
  static const std::vector<art::StageLook> looks = [] {
    std::vector<art::StageLook> all;
    for (int i = 0; i < art::kStageLookCount; ++i) all.push_back(art::MakeStage(i));
    return all;
  }();
  auto camera = engine::Camera::Main(scene());
  if (!camera || looks.empty()) return;
  // Clamped, not wrapped: a stage past the last look keeps the last one.
  const auto& look = looks[static_cast<size_t>(std::clamp(stage, 0, art::kStageLookCount - 1))];
  camera->SetBackground(look.top, look.bottom);
}

void StageBackdrop::OnLevelStart() {
  if (GameController* game = SingletonObj<GameController>::Instance()) {
    ShowStage(game->curStageIndex);
  }
}

}  // namespace scene
