#include "scene/NextTargetPreview.h"

#include "engine/core/Object.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "scene/LevelTemplates.h"
#include "scene/StageLooks.h"
#include "scene/TargetMotion.h"

namespace scene {

namespace {

using engine::Vec2;

constexpr float kDropFrom = 3.4f;  // units above its place
constexpr int kArrowsLayer = 1, kTargetLayer = 2;

// True only between a finished ordinary level and the next start. With a BulletAmount of 7, a
// PushedBullets of 6 gives false and 7 gives true, provided StartGame is still pending; before the
// first level there is no level and the answer is false.
bool NextLevelComing(const GameController& g) {
  auto level = g.level;
  return level && !g.isBossLevel && level->PushedBullets >= level->BulletAmount &&
         g.IsInvoking("StartGame");
}

// Matches animators by their object's name, so a part renamed in the level template would be
// passed over silently.
void Settle(const engine::Object& level, const char* part) {
  for (const auto& animator : level.GetComponentsInChildren<engine::Animator>(true)) {
    if (animator->object().name == part) animator->Play("Settled");
  }
}

}  // namespace

void NextTargetPreview::Update() {
  auto g = game;
  if (!g) return;
  const bool coming = NextLevelComing(*g);
  if (coming && !shown_) Show(*g);
  if (!coming && shown_) Hide();
}

// Returns with shown_ still false if a part is gone, so Update tries again on the next frame while
// the level is pending.
void NextTargetPreview::Show(const GameController& g) {
  auto picture = look;
  auto under = shadow;
  auto moving = motion;
  if (!picture || !under || !moving) return;
  const art::TargetArt& art = ArtAtPosition(g);
  picture->sprite = art.sprite;
  under->sprite = art.shadow;
  // Over the time left until the level starts: down from above, a bounce, still.
  const float t = g.timeToStartNewLwl > 0 ? g.timeToStartNewLwl : 1;
  const Vec2 at = kTargetCenter, from = kTargetCenter + Vec2{0, kDropFrom};
  const engine::Color clear{1, 1, 1, 0}, seen{};
  // Built at each showing because its length follows the wait. With t at 1, the target falls from
  // y 5.6 to 2.2 by 0.65, is squashed to 1.05 by 0.95 at 0.78 and is even again at 1. A wait of
  // zero or less counts as 1, which keeps the keys apart.
  moving->AddState(
      engine::Clip("Come", t)
          .Position("Look", {{0, from}, {t * 0.65f, at}}, engine::Ease::OutBack)
          .Rotation("Look", {{0, -140}, {t * 0.65f, 0}}, engine::Ease::Out)
          .Scale(
              "Look",
              {{0, {0.55f, 0.55f}}, {t * 0.65f, {1, 1}}, {t * 0.78f, {1.05f, 0.95f}}, {t, {1, 1}}})
          .Color("Shadow", {{0, clear}, {t * 0.65f, seen}})
          .Scale("Shadow", {{0, {0.4f, 0.4f}}, {t * 0.65f, {1, 1}}}));
  ShowParts(true);
  moving->Play("Come");
  shown_ = true;
}

void NextTargetPreview::Hide() {
  shown_ = false;
  ShowParts(false);
}

void NextTargetPreview::ShowParts(bool shown) {
  for (const auto& part : {look, shadow}) {
    if (auto p = part) p->object().SetActive(shown);
  }
}

// Relies on game.level already being the new level. It must also run before an Update that finds
// nothing pending: that Update would clear shown_, and the level's target would not be settled
// here.
void NextTargetPreview::LevelStarted() {
  auto g = game;
  if (!shown_) return;
  Hide();
  auto level = g ? g->level : engine::Ref<LevelController>();
  if (!level) return;
  Settle(level->object(), "Look");
  Settle(level->object(), "TargetShadow");
}

NextTargetPreview& BuildNextTargetPreview(engine::Scene& scene, GameController& game) {
  auto holder = scene.CreateObject("NextTarget");
  auto& preview = holder->AddComponent<NextTargetPreview>();
  preview.game = game.ref<GameController>();
  // The names must match the tracks of the "Come" clip. The shadow has no position track, so it
  // keeps the place given here.
  auto part = [&](const char* name, int layer, int order) {
    auto o = scene.CreateObject(name, holder);
    o->transform().localPosition = {kTargetCenter.x, kTargetCenter.y, 0};
    auto& sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite.sortingLayer = layer;
    sprite.orderInLayer = order;
    return sprite.ref<engine::SpriteRenderer>();
  };
  preview.shadow = part("Shadow", kArrowsLayer, -1);
  preview.look = part("Look", kTargetLayer, 1);
  preview.motion = holder->AddComponent<engine::Animator>().ref<engine::Animator>();
  preview.ShowParts(false);  // until a target comes; the holder stays active to watch
  game.OnGameStart.AddListener(preview.ref<NextTargetPreview>(), &NextTargetPreview::LevelStarted);
  return preview;
}

}  // namespace scene
