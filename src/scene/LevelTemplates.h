#pragma once
// The level templates: ten ordinary levels and six bosses, each a turning
// target with its crossbow, arrows, coins, obstacle groups and broken-target
// effect, and the arrows-left column.
#include "engine/core/Scene.h"
#include "scene/SceneLooks.h"

class GameController;
class PlayerStats;

namespace scene {

// Where things stand on the screen (world units, y up, origin at the centre).
inline constexpr engine::Vec2 kTargetCenter{0, 2.2f};
inline constexpr engine::Vec2 kCrossbowAt{0, -4.35f};
inline constexpr engine::Vec2 kWaitingArrowAt{0, -3.95f};
// The arrow: 1.2 long; its collider stops 0.2 short of the tip, which is the
// part that looks buried in the target once the arrow sticks.
inline constexpr float kArrowLength = 1.2f;
inline constexpr float kArrowColliderLength = 1.0f;
inline constexpr float kArrowColliderWidth = 0.06f;

// The level sequence's values are 0 to 9: that many ordinary templates.
inline constexpr int kLevelTemplateCount = 10;

// A template of the level sequence; its target is the look the run's
// position has (StageLooks.h).
engine::Template OrdinaryLevel(int look);
engine::Template BossLevel(int stage);
// One arrow, assembled from the sprite set of the arrow in use.
engine::Template ArrowTemplate();
engine::Template CrossbowTemplate(int index);

// Paints the targets a level may show ahead, beside the frames: before a run,
// the first target of every stage a run can start in, the coins, the quiver's
// marks and the player's crossbow and arrow; once a level starts,
// the rest of its stage, the stage's boss and the next stage's first target.
void PaintFirstLooksAhead(const PlayerStats& stats, const GameController& game);
void PaintNextLooksAhead(const GameController& game);

}  // namespace scene
