#pragma once
// Which stages a saved run can start from. How many stages a run has is
// assets/stages.json's to say (GameController::StageCount).

// A save is offered after the bosses of the stages before this one, so that
// Continue starts a run at stage 1, 2 or 3.
inline constexpr int kLastSavableStage = 3;
