#pragma once
// The stages of a run, and which of them a saved run can start from.

// Stages are numbered 0 to kLastStage; a stage index of kStageCount means the
// run is complete. Only the last stage's boss leads to the end of the game
// instead of the boss-defeated popup.
inline constexpr int kStageCount = 6;
inline constexpr int kLastStage = kStageCount - 1;

// A save is offered after the bosses of the stages before this one, so that
// Continue starts a run at stage 1, 2 or 3.
inline constexpr int kLastSavableStage = 3;
