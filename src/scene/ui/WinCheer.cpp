/*
 * Plays the celebration of a won level. LevelWon shows a word at once and, for an ordinary level,
 * notes the stage, the level and the scene time; Update then measures from that time to fill the
 * won dot and later light the next. A boss win sets up no timed steps. References that are not set
 * just leave out their part.
 */
#include "scene/ui/WinCheer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "scene/SoundBank.h"
#include "ui/UIControllerHelper.h"
#include "ui/dotController.h"

namespace {

void PlayOn(engine::Object& object, const char* state) {
  if (auto* motion = object.GetComponent<engine::Animator>()) motion->Play(state);
}

}  // namespace

void WinCheer::LevelWon() {
  auto g = game;
  if (!g) return;
  if (g->isBossLevel) {
    Praise(bossWord);
    if (auto skull = bossSkull) skull->Play("Pop");
    return;
  }
  // Noted now so that the later steps do not depend on the game's indexes still standing at this
  // level.
  stage_ = g->curStageIndex;
  won_ = g->curLevelIndex;
  wonAt_ = scene().time().time;
  step_ = Step::Fill;
  // The words take turns by level count: with 5 words, a count of 7 shows words[2].
  if (!words.empty()) Praise(words[static_cast<size_t>(g->countLevel) % words.size()]);
}

void WinCheer::Update() {
  if (step_ == Step::None) return;
  const double since = scene().time().time - wonAt_;
  if (step_ == Step::Fill && since >= kDotFillsAt) {
    FillWonDot();
    step_ = Step::LightNext;
  }
  // Tested in the same pass as the fill, so a frame that comes 3 seconds after the win still runs
  // both steps, in order.
  if (step_ == Step::LightNext && since >= kNextDotAt) {
    LightNextDot();
    step_ = Step::None;
  }
}

void WinCheer::FillWonDot() {
  auto h = helper;
  const auto stage = static_cast<size_t>(stage_);
  if (!h || stage_ < 0 || stage >= h->dotsList.size()) return;
  auto row = h->dotsList[stage];
  if (!row || won_ < 0 || static_cast<size_t>(won_) >= row->dots.size()) return;
  if (auto dot = row->dots[static_cast<size_t>(won_)]) PlayOn(dot->object(), "Fill");
  if (auto b = bank) b->Dot();
}

void WinCheer::LightNextDot() {
  auto h = helper;
  const auto stage = static_cast<size_t>(stage_);
  if (!h || stage_ < 0 || stage >= h->dotsList.size()) return;
  auto row = h->dotsList[stage];
  if (!row) return;
  // The dots light the levels reached: those won and now the next.
  const int next = won_ + 1;
  // With won_ at 2, next is 3 and four dots are lit. In a row of three dots, index 3 is past the
  // end, so the stage's boss mark pops instead.
  row->ShowLevel(next + 1);
  if (static_cast<size_t>(next) < row->dots.size()) {
    if (auto dot = row->dots[static_cast<size_t>(next)]) PlayOn(dot->object(), "Pop");
  } else if (stage < bossDots.size()) {
    if (auto skull = bossDots[stage]) skull->Play("Pop");
  }
}

void WinCheer::Praise(const engine::Ref<engine::UIText>& chosen) {
  auto shown = word;
  auto motion = wordMotion;
  if (!shown || !motion || !chosen) return;
  // The chosen text only lends its words and font; the shared word is what appears and moves.
  shown->text = chosen->text;
  shown->font = chosen->font;
  shown->object().SetActive(true);
  motion->Play("Cheer");
}
