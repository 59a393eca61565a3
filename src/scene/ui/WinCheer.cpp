/*
 * Answers a won level by lighting the next dot in the stage's row and showing a word of praise.
 * LevelWon checks the game first, then runs both parts, which give up separately when something
 * they need is absent.
 */
#include "scene/ui/WinCheer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "ui/UIControllerHelper.h"
#include "ui/dotController.h"

namespace {

void Pop(engine::Object& object) {
  if (auto* motion = object.GetComponent<engine::Animator>()) motion->Play("Pop");
}

}  // namespace

void WinCheer::LevelWon() {
  auto g = game;
  if (!g || g->isBossLevel) return;
  LightNextDot(*g);
  Praise(*g);
}

void WinCheer::LightNextDot(const GameController& g) {
  auto h = helper;
  const auto stage = static_cast<size_t>(g.curStageIndex);
  if (!h || g.curStageIndex < 0 || stage >= h->dotsList.size()) return;
  auto row = h->dotsList[stage];
  if (!row) return;
  // The dots light the levels reached: the one won and now the next.
  const int reached = g.curLevelIndex + 1;
  // ShowLevel takes a count, the dots an index: winning level index 2 lights four dots and pops
  // dots[3]. Past the row's end the boss's mark pulses instead.
  row->ShowLevel(reached + 1);
  if (static_cast<size_t>(reached) < row->dots.size()) {
    if (auto dot = row->dots[static_cast<size_t>(reached)]) Pop(dot->object());
  } else if (stage < bossDots.size()) {
    if (auto skull = bossDots[stage]) skull->Play("Pop");
  }
}

void WinCheer::Praise(const GameController& g) {
  auto shown = word;
  auto motion = wordMotion;
  if (!shown || !motion || words.empty()) return;
  // The words take turns by the level count: with 4 words, count 6 picks index 2.
  auto chosen = words[static_cast<size_t>(g.countLevel) % words.size()];
  if (!chosen) return;
  shown->text = chosen->text;
  // The font goes along with the text, since a translated word may use another one.
  shown->font = chosen->font;
  shown->object().SetActive(true);
  motion->Play("Cheer");
}
