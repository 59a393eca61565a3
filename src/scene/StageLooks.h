#pragma once
// Which target each ordinary level of a stage shows. Every stage has plain
// looks of its own, which its plain slots take in turn, and special looks of
// its own, dealt to its special slots: the value the level sequence drew for
// a slot picks which special comes first. No stage shares a look with
// another, so a run shows every special once. The plan reads only the
// stage's sequence: the same seed, the same looks.
#include <vector>

#include "scene/art/Targets.h"

class GameController;

namespace scene {

struct LevelLook {
  bool plain = true;
  int index = 0;  // into the art's plain targets, or its special targets
};

// How many stages have looks of their own: the data check holds the stages to it.
int StageLookSetCount();
// The looks of a stage's positions, for its level sequence (0: a plain slot,
// any other value a special one).
std::vector<LevelLook> PlanStageLooks(int stage, const std::vector<int>& sequence);
// The look of one position; a position past the sequence is a slot of `value`
// of its own.
LevelLook LookOfPosition(int stage, const std::vector<int>& sequence, int position, int value);
const art::TargetArt& ArtOf(const LevelLook& look);
const art::TargetArt& BossArtOf(int stage);
// What the game flow's current position shows: its ordinary level's look, or its boss.
const art::TargetArt& ArtAtPosition(const GameController& game);

// Every look a stage's ordinary levels can show, for the tests and the art sheet.
std::vector<LevelLook> LooksOfStage(int stage);

}  // namespace scene
