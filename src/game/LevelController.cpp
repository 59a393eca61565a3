/*
 * Drives a level from the first tap to its end. StartLevel puts an arrow at the crossbow; Fire
 * releases it, keeps it as the last shot and has InitBullet make the next one while stuck and
 * flying arrows together leave room in the quiver. An arrow that sticks comes in through FixBullet
 * and counts towards completion. One that fails calls back into MisTarget, which sets `lost_` and
 * so blocks Fire until continuelevel clears it. `CurBullet` is the waiting arrow, and `lastShot_`
 * the one that must clear the crossbow first.
 */
#include "game/LevelController.h"

#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/BulletController.h"
#include "game/CrossbowController.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "progress/ShopController.h"
#include "ui/LevelUIController.h"
#include "ui/UIController.h"

namespace {
GameController* Game() {
  return SingletonObj<GameController>::Instance();
}
PlayerStats* Stats() {
  return SingletonObj<PlayerStats>::Instance();
}

// The length of an arrow along its flight, from its collider.
float ArrowLength(const BulletController& arrow) {
  auto* collider = arrow.object().GetComponentInChildren<engine::Collider2D>();
  if (!collider) return 0;
  const engine::ColliderShape shape = collider->LocalShape();
  float length = 2 * shape.radius;
  // A circle is as long as its diameter; a polygon spans its lowest to its highest y, so points
  // from -0.5 to 1.5 at a scale of 0.5 give a length of 1.
  if (!shape.circle && shape.count > 0) {
    float low = shape.points[0].y, high = low;
    for (int i = 1; i < shape.count; ++i) {
      low = std::min(low, shape.points[static_cast<size_t>(i)].y);
      high = std::max(high, shape.points[static_cast<size_t>(i)].y);
    }
    length = high - low;
  }
  return length * std::abs(collider->transform().lossyScale().y);
}

// A copy of a template under `parent` at a world position, with the rotation
// the template gives its root (as a world rotation).
engine::Ref<engine::Object> PlaceCopy(engine::Scene& scene, const engine::Template& tpl,
                                      const engine::Ref<engine::Object>& parent,
                                      engine::Vec3 worldPosition) {
  auto made = scene.Instantiate(tpl, parent);
  if (!made) return made;
  // Read before the world rotation is set, while it still holds the template's own value;
  // otherwise a copy would tilt with a target that has already turned.
  const float rotation = made->transform().localRotation;
  made->transform().SetPosition(worldPosition);
  made->transform().SetRotation(rotation);
  return made;
}
}  // namespace

// A tap that came too soon fires as soon as the arrow before it is clear.
void LevelController::Update() {
  if (!shotQueued_ || !CrossbowClear()) return;
  // Cleared even when the game is not playing, so that a tap queued before play stopped is dropped
  // instead of fired later.
  shotQueued_ = false;
  GameController* game = Game();
  if (game && game->IsPlaing) Fire();
}

void LevelController::OnDestroy() {
  // Arrows live outside the level's hierarchy.
  for (const auto& arrow : instantBulets) {
    if (arrow) scene().Destroy(arrow);
  }
}

void LevelController::StartLevel(int bulAmount, int coinAmount, int maxObstacless, int anim) {
  BulletAmount = bulAmount;
  FixedBullets.clear();
  InitBullet();
  if (auto column = LevelUIController) column->InitLevel(BulletAmount);
  if (type != LevelType::Simple) return;
  GameController* game = Game();
  // From a level count of 6 on, states 1 and 2 are left out of the draw.
  const int lowest = game && game->countLevel >= 6 ? 3 : 1;
  PlayTargetState(scene().random().Range(lowest, anim));
  AddObstaclesOnTarget(maxObstacless);
  AddCoinOnTarget(coinAmount);
}

void LevelController::StartLevel() {
  FixedBullets.clear();
  if (PlayerStats* stats = Stats()) currArrow = stats->GetCurArrow();
  InitBullet();
  if (auto column = LevelUIController) column->InitLevel(10);
  PlayTargetState(scene().random().Range(1, 10));
}

void LevelController::PlayTargetState(int state) {
  auto center = Center;
  auto* animator = center ? center->GetComponent<engine::Animator>() : nullptr;
  if (!animator) {
    engine::Log::Error("LevelController: the target has no animator");
    return;
  }
  animator->Play(std::to_string(state));
}

float LevelController::SpeedOf(int crossbow) const {
  ShopController* shop = SingletonObj<ShopController>::Instance();
  if (!shop || crossbow < 0 || static_cast<size_t>(crossbow) >= shop->CrossbowsSpeed.size()) {
    engine::Log::Error("LevelController: no speed for crossbow " + std::to_string(crossbow));
    return 0;
  }
  return static_cast<float>(shop->CrossbowsSpeed[static_cast<size_t>(crossbow)]);
}

// Makes the next arrow only while the quiver has one left: with 10 arrows, 8 stuck and 1 in
// flight, one more is made; with 8 and 2, none. CurBullet is overwritten, not destroyed, so Fire
// and UseArrowInUse come here with none waiting.
void LevelController::InitBullet() {
  if (PlayerStats* stats = Stats()) currArrow = stats->GetCurArrow();
  if (PushedBullets + ArrowsInFlight() >= BulletAmount) return;
  MakeWaitingArrow();
  auto arrow = CurBullet;
  if (!arrow) return;
  PlayerStats* stats = Stats();
  tempCurCrossbow = stats ? stats->CurCross : 0;
  crossbowSpeed = SpeedOf(tempCurCrossbow);
  arrow->buletSpeed = crossbowSpeed;
}

// The waiting arrow itself: a copy of the arrow in use placed at the crossbow,
// kept among the level's arrows, its hit and its failure reported here.
// InitBullet adds the quiver check and the crossbow's speed; continuelevel()
// makes one without them.
void LevelController::MakeWaitingArrow() {
  if (BulletTemplates.empty()) {
    engine::Log::Error("LevelController: no arrow templates");
    return;
  }
  const int count = static_cast<int>(BulletTemplates.size());
  // The double remainder keeps the index within the list, negative values too: with 4 templates, 9
  // gives 1 and -1 gives 3.
  const auto& tpl = BulletTemplates[static_cast<size_t>(((currArrow % count) + count) % count)];
  auto anchor = bulletPos;
  const engine::Vec2 at = anchor ? anchor->transform().position().xy() : engine::Vec2{};
  auto made = scene().Instantiate(tpl);
  if (!made) return;
  made->transform().SetPosition({at.x, at.y, made->transform().localPosition.z});
  CurBullet = made->GetRef<BulletController>();
  instantBulets.push_back(made);
  if (auto arrow = CurBullet) {
    // The callbacks hold a Ref and test it, not a bare `this`, because an arrow is outside the
    // level's hierarchy and its end is not tied to the level's.
    auto self = ref<LevelController>();
    arrow->HitAction = [self] {
      if (auto l = self) l->HitTarget();
    };
    arrow->OverAction = [self] {
      if (auto l = self) l->MisTarget();
    };
  }
}

void LevelController::UseCrossbowInUse() {
  PlayerStats* stats = Stats();
  // Fire reads the speed again from tempCurCrossbow, so the index has to change along with the
  // waiting arrow's speed.
  tempCurCrossbow = stats ? stats->CurCross : 0;
  crossbowSpeed = SpeedOf(tempCurCrossbow);
  if (auto arrow = CurBullet) arrow->buletSpeed = crossbowSpeed;
  if (auto view = crosControll) view->UpdateCrossbow();
}

// With no arrow waiting, the next one is made with the new arrow anyway.
void LevelController::UseArrowInUse() {
  auto waiting = CurBullet;
  if (!waiting) return;
  engine::Object* old = &waiting->object();
  // Taken off the list before it is destroyed, and CurBullet emptied before InitBullet, so that
  // neither still refers to the old arrow when its replacement is made.
  std::erase_if(instantBulets,
                [old](const engine::Ref<engine::Object>& o) { return o.get() == old; });
  scene().Destroy(old->ref());
  CurBullet.reset();
  InitBullet();
}

void LevelController::PlayCrossbow(const char* state) {
  if (auto anim = CrossbowAnim; anim && anim->object().activeSelf()) anim->Play(state);
}

// Arrows in flight count against the quiver, so that no more arrows leave
// than it holds; and an arrow leaves only once the one before it has cleared
// the crossbow, so that the two never meet there. A lost level fires
// nothing until its continue.
void LevelController::Fire() {
  if (lost_) return;
  if (PushedBullets + ArrowsInFlight() >= BulletAmount) {
    shotQueued_ = false;
    PlayCrossbow("IdleAnim");
    return;
  }
  if (!CrossbowClear()) {
    // One flag, not a count: several early taps lead to a single shot, which Update fires.
    shotQueued_ = true;
    return;
  }
  shotQueued_ = false;
  crossbowSpeed = SpeedOf(tempCurCrossbow);
  PlayCrossbow("FireAnim");
  OnShotEvent.Invoke();
  if (!CurBullet) InitBullet();
  if (auto arrow = CurBullet) {
    arrow->Fire(crossbowSpeed);
    lastShot_ = arrow;
    CurBullet.reset();  // it waits no more
  }
  InitBullet();
  if (auto column = LevelUIController) {
    column->SpentBullet();
    // Counts arrows not yet stuck, so those in flight are still included: 10 with 3 stuck and 1
    // flying gives 7.
    column->UpdateBullets(BulletAmount - PushedBullets);
  }
}

bool LevelController::CrossbowClear() const {
  auto last = lastShot_;
  if (!last || last->IsFixed || !last->needCheck) return true;
  auto anchor = bulletPos;
  const float from = anchor ? anchor->transform().position().y : 0;
  // Measured in y only: from -3 with a length of 2, the arrow is clear above -1. Without a
  // collider the length is 0, and any rise is enough.
  return last->transform().position().y - from > ArrowLength(*last);
}

int LevelController::ArrowsInFlight() const {
  int flying = 0;
  for (const auto& made : instantBulets) {
    auto object = made;
    if (!object) continue;
    auto* arrow = object->GetComponent<BulletController>();
    auto* body = object->GetComponent<engine::RigidBody2D>();
    // A fixed arrow must drop out here, since PushedBullets counts it from then on and it would
    // take two places in the quiver.
    if (arrow && body && !arrow->IsFixed && arrow->needCheck && body->simulated()) ++flying;
  }
  return flying;
}

void LevelController::FixBullet(BulletController& bullet) {
  FixedBullets.push_back(bullet.ref<BulletController>());
  bullet.transform().SetParent(Center, true);
  PushedBullets += 1;
  if (PlayerStats* stats = Stats()) stats->CurPoints += 1;
  // Exact equality lets the level complete on the one arrow that fills the quiver.
  if (PushedBullets != BulletAmount) return;
  if (GameController* game = Game()) game->GameLevelOver(timeEnd);
  if (!BrokenTemplate.empty()) {
    auto center = Center;
    if (center) {
      if (auto* sprite = center->GetComponentInChildren<engine::SpriteRenderer>()) {
        sprite->SetEnabled(false);
      }
      // The upper bound must be exclusive, as the pick indexes the list directly.
      const int pick = scene().random().Range(0, static_cast<int>(BrokenTemplate.size()));
      PlaceCopy(scene(), BrokenTemplate[static_cast<size_t>(pick)], object().ref(),
                center->transform().position());
    }
  }
  EndLevel();
}

void LevelController::HitTarget() {
  OnHitEvent.Invoke();
}

void LevelController::MisTarget() {
  if (lost_) return;
  lost_ = true;
  // A tap still waiting for the crossbow to clear could otherwise outlast the loss and fire by
  // itself after the continue.
  shotQueued_ = false;
  GameOver();
  engine::Platform::device().Vibrate();
  OnMissEvent.Invoke();
}

void LevelController::GameOver() {
  if (GameController* game = Game()) game->GameOver();
}

void LevelController::continuelevel() {
  lost_ = false;
  if (auto column = LevelUIController) column->InitLevel(BulletAmount - PushedBullets);
  if (CurBullet) return;
  if (PlayerStats* stats = Stats()) currArrow = stats->GetCurArrow();
  MakeWaitingArrow();
}

void LevelController::EndLevel() {
  OnLevelEndEvent.Invoke();
  auto root = object().ref();
  if (type == LevelType::Simple) {
    for (const auto& fixed : FixedBullets) {
      auto arrow = fixed;
      if (!arrow) continue;
      // Taken off the target with the world pose kept, and unfixed before Over() is called. The
      // list also holds the obstacle group's arrows, so they are released with the rest.
      arrow->transform().SetParent(root, true);
      arrow->IsFixed = false;
      arrow->Over();
    }
  }
  for (const auto& coin : coinsInst) {
    auto c = coin;
    if (!c) continue;
    auto* body = c->GetComponentInChildren<engine::RigidBody2D>();
    if (!body) continue;  // a collected coin is hidden
    body->SetBodyType(engine::BodyType::Dynamic);
    const float r = scene().random().Range(0.1f, 0.6f);
    // With UpForce at 2 the push is 4 up and between 0.2 and 1.2 sideways, so the coins scatter.
    body->AddForce(engine::Vec2{r, 2} * UpForce);
    c->transform().SetParent(root, true);
  }
  if (type == LevelType::Boss) Invoke("PopUpDefeat", timePopUpEnd);
}

void LevelController::PopUpDefeat() {
  GameController* game = Game();
  // The last stage shows no popup: with 5 stages, index 3 does and index 4 does not.
  if (game && game->curStageIndex < game->StageCount() - 1) {
    if (auto ui = UIController::instance) ui->ShowPopup(PopupBase::PopupType::BOSSDEFEATED);
  }
}

void LevelController::AddObstaclesOnTarget(int CountObst) {
  if (CountObst == 0) return;
  if (obstaclesspref.empty()) {
    engine::Log::Error("LevelController: no obstacle groups");
    return;
  }
  // Only counts 2 and 3 draw a group; any other count but 0 takes group 0.
  int group = 0;
  if (CountObst == 2) {
    group = scene().random().Range(0, 3);
  } else if (CountObst == 3) {
    group = scene().random().Range(0, static_cast<int>(obstaclesspref.size()) - 1);
  }
  auto center = Center;
  // The draw for 2 does not look at the list's size, so a pick past the end of a short list is
  // caught here and nothing is placed.
  if (!center || static_cast<size_t>(group) >= obstaclesspref.size()) return;
  auto made = PlaceCopy(scene(), obstaclesspref[static_cast<size_t>(group)], center,
                        center->transform().position());
  if (!made) return;
  for (const auto& arrow : made->GetComponentsInChildren<BulletController>(true)) {
    // Joins FixedBullets for EndLevel to release, without counting towards PushedBullets.
    FixedBullets.push_back(arrow);
  }
}

void LevelController::AddCoinOnTarget(int countCoin) {
  if (coinsPref.empty()) return;
  const int count = static_cast<int>(coinsPref.size());
  int i = scene().random().Range(0, count - 1);
  // A draw of 0 means no coins this time, whatever countCoin asks for.
  if (i == 0) return;
  auto center = Center;
  if (!center) return;
  for (int n = 0; n < countCoin; ++n, ++i) {
    // Wraps round the list: from 2 with 4 templates, three coins use 2, 3 and 0.
    auto made = PlaceCopy(scene(), coinsPref[static_cast<size_t>(i % count)], center,
                          center->transform().position());
    if (made) coinsInst.push_back(made);
  }
}

const engine::OperationTable& LevelController::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<LevelController>(
      {{"StartLevel", Op<LevelController>(&LevelController::StartLevel)},
       {"Fire", Op(&LevelController::Fire)},
       {"HitTarget", Op(&LevelController::HitTarget)},
       {"MisTarget", Op(&LevelController::MisTarget)},
       {"continuelevel", Op(&LevelController::continuelevel)},
       {"EndLevel", Op(&LevelController::EndLevel)},
       {"PopUpDefeat", Op(&LevelController::PopUpDefeat)}},
      &Component::Operations());
  return table;
}
