#include "scene/LevelTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/RunStages.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/AutoDestroy.h"
#include "game/BulletControllerConstructor.h"
#include "game/CoinPref.h"
#include "game/CrossbowController.h"
#include "game/GameConrollerProxy.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/ShotTarget.h"
#include "game/TargetRotator.h"
#include "progress/PlayerStats.h"
#include "scene/HitFeel.h"
#include "scene/SoundBank.h"
#include "scene/StageLooks.h"
#include "scene/TargetMotion.h"
#include "scene/TurningPatterns.h"
#include "scene/ui/CoinFlight.h"
#include "scene/ui/WinCheer.h"
#include "ui/CoinPopAtStart.h"
#include "ui/HitPops.h"
#include "ui/RegularLevelUIController.h"
#include "ui/SoundTrigger.h"

namespace scene {

namespace {

using namespace engine;

// Drawing layers: arrows sit under the target so that the buried tip of a
// stuck arrow is hidden by the disc.
enum Layer : int { kCrossbow = 0, kArrows = 1, kTarget = 2, kCoins = 3, kEffects = 4, kHud = 5 };

// CoinSlot sets the slots 45 degrees apart, so eight fill the circle and a ninth would land on the
// first.
constexpr int kCoinSlots = 8;
constexpr float kCoinRadius = 0.2f;

// The look of `index` among `looks` (not empty): any number picks one.
template <class Look>
const Look& LookAt(const std::vector<Look>& looks, int index) {
  // The remainder of a negative number is negative in C++, so n is added and the remainder taken
  // again: with 4 looks, -1 gives (-1 + 4) % 4 = 3, and 5 gives 1. An empty list would mean a
  // division by zero.
  const int n = static_cast<int>(looks.size());
  return looks[static_cast<size_t>(((index % n) + n) % n)];
}

// The sprite may be null: ArrowTemplate creates its renderers without a picture. The order only
// ranks sprites within one layer.
SpriteRenderer& AddSprite(Object& o, const SpritePtr& sprite, int layer, int order = 0) {
  auto& r = o.AddComponent<SpriteRenderer>();
  r.sprite = sprite;
  r.sortingLayer = layer;
  r.orderInLayer = order;
  return r;
}

// The position is relative to the parent, so a child of Center left at the default sits in the
// middle of the target.
Ref<Object> Child(Scene& s, const Ref<Object>& parent, std::string name, Vec2 at = {}) {
  auto o = s.CreateObject(std::move(name), parent);
  o->transform().localPosition = {at.x, at.y, 0};
  return o;
}

// The arrow's pictures fly off along the arrow's own axis (away from the
// target) and fade: the object itself stays where it stuck or failed.
AnimationClip ArrowEnd(std::string name, float away, float spin) {
  const Color gone{1, 1, 1, 0};
  AnimationClip clip = Clip(std::move(name), 0.9f);
  // The tracks find their objects by name, so these must stay the names ArrowTemplate gives the
  // arrow's two children. Each part keeps its colour until 0.6 and has faded out at 0.9, where the
  // clip ends.
  for (const char* part : {"Front", "Rear"}) {
    clip.Position(part, {{0, {0, 0}}, {0.9f, {0.3f, -away}}}, Ease::Out)
        .Rotation(part, {{0, 0}, {0.9f, spin}}, Ease::Out)
        .Color(part, {{0, Color{}}, {0.6f, Color{}}, {0.9f, gone}});
  }
  return clip;
}

// Sparks flying out to `reach` in a ring over `seconds`, `rings` of them.
Template SparkEffect(float reach, float seconds, int rings = 1) {
  // The numbers are captured by value because the template runs after this call has returned.
  return [reach, seconds, rings](Scene& s) {
    const auto& looks = SceneLooks::Shared();
    auto root = s.CreateObject("Sparks");
    // The object outlives the clip by 0.1, so the sparks have faded out before it is removed.
    root->AddComponent<AutoDestroy>().TimeToDestroy = seconds + 0.1f;
    auto& anim = root->AddComponent<Animator>();
    AnimationClip burst = Clip("Burst", seconds);
    // Each ring has two sparks of every look: 4 looks and 3 rings make 24 sparks, 15 degrees
    // apart.
    const size_t count = looks.sparks.size() * 2 * static_cast<size_t>(rings);
    for (size_t i = 0; i < count; ++i) {
      const std::string name = "Spark" + std::to_string(i);
      const float a = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(count);
      // Each further ring reaches a little less far, so that the sparks fill the burst.
      const float far = reach * (1 - 0.25f * static_cast<float>(i % rings));
      // With a reach of 2.6 and 3 rings, neighbouring sparks fly 2.6, 1.95 and 1.3 in turn.
      const Vec2 to{std::cos(a) * far, std::sin(a) * far};
      AddSprite(*Child(s, root, name), looks.sparks[i % looks.sparks.size()], kEffects);
      burst.Position(name, {{0, {0, 0}}, {seconds, to}}, Ease::Out)
          .Scale(name, {{0, {1.2f, 1.2f}}, {seconds, {0.2f, 0.2f}}}, Ease::In)
          .Color(name, {{0, Color{}}, {seconds, Color{1, 1, 1, 0}}});
    }
    anim.AddState(std::move(burst));
    anim.SetDefaultState("Burst");
    return root;
  };
}

Template CoinSlot(int slot, float targetRadius) {
  return [slot, targetRadius](Scene& s) {
    const auto& looks = SceneLooks::Shared();
    auto holder = s.CreateObject("CoinSlot" + std::to_string(slot));
    // Slot k sits at its own angle, just outside the rim, where an arrow passes.
    holder->transform().localRotation = static_cast<float>(slot) * 45.0f + 20.0f;
    auto coin = Child(s, holder, "Coin", {0, -(targetRadius + 0.3f)});
    AddSprite(*coin, looks.coins.empty() ? nullptr : looks.coins[0], kCoins);
    auto& appear = coin->AddComponent<Animator>();
    appear.AddState(CoinAppear());
    appear.SetDefaultState("Appear");
    auto& body = coin->AddComponent<RigidBody2D>();
    body.SetBodyType(BodyType::Kinematic);
    body.SetMass(0.05f);
    auto& shape = coin->AddComponent<CircleCollider2D>();
    shape.SetRadius(kCoinRadius);
    shape.SetTrigger(true);
    auto& pref = coin->AddComponent<CoinPref>();
    pref.sprites = looks.coins;
    pref.EffPreff = [](Scene& sc) {
      auto sparks = SparkEffect(0.55f, 0.5f)(sc);
      sparks->AddComponent<CoinPopAtStart>();
      return sparks;
    };
    return holder;
  };
}

// An arrow already standing in the target at `degrees` (target frame).
Ref<Object> StandingArrow(Scene& s, const Ref<Object>& group, float degrees, float radius) {
  auto arrow = s.Instantiate(ArrowTemplate(), group);
  const float a = degrees * kDegToRad;
  const float d = radius + kArrowColliderLength / 2 - 0.1f;
  arrow->transform().localPosition = {std::cos(a) * d, std::sin(a) * d, 0};
  // An arrow points along its own y axis, so it takes a quarter turn more than its place on the
  // rim: at 90 degrees, above the target, it is turned to 180 and points down.
  arrow->transform().localRotation = degrees + 90;  // pointing at the centre
  auto* bullet = arrow->GetComponent<BulletController>();
  bullet->IsFixed = true;
  auto* body = arrow->GetComponent<RigidBody2D>();
  // ArrowTemplate leaves the body out of the simulation. An obstacle has to be in it from the
  // start so that a shot can collide with it, and being kinematic it is not knocked away by the
  // hit.
  body->SetBodyType(BodyType::Kinematic);
  body->SetSimulated(true);
  return arrow;
}

Template ObstacleGroup(const std::vector<float>& angles, float radius) {
  // The angles are copied into the template, since the lists OrdinaryLevel passes in are
  // temporaries that are gone when it runs.
  return [angles, radius](Scene& s) {
    auto group = s.CreateObject("Obstacles");
    for (float a : angles) StandingArrow(s, group, a, radius);
    return group;
  };
}

Template BrokenTarget(const art::TargetArt& look) {
  // The look is held by reference and must outlive the template. LevelBody passes on one that its
  // callers took from the shared looks, not a local copy.
  return [&look](Scene& s) {
    auto root = s.CreateObject("BrokenTarget");
    auto& shot = root->AddComponent<ShotTarget>();
    shot.force = 45;
    shot.forcex = 0.3f;
    root->AddComponent<AutoDestroy>().TimeToDestroy = 3;
    int i = 0;
    for (const auto& piece : look.pieces->Get()) {
      auto part = Child(s, root, "Piece" + std::to_string(i++));
      AddSprite(*part, piece.sprite, kTarget);
      auto& body = part->AddComponent<RigidBody2D>();
      body.SetSimulated(false);
      body.SetMass(0.3f);
      body.SetGravityScale(1.6f);
      // Each piece draws its own spin, up to 240 in either direction, so the pieces do not turn as
      // one.
      body.SetAngularVelocity(s.random().Range(-240.0f, 240.0f));
      shot.targetsPart.push_back(body.ref<RigidBody2D>());
    }
    // Comes after the loop, when targetsPart holds every piece.
    shot.DalayShot(0);
    return root;
  };
}

// The look a level of `template` shows at the current position of the run.
const art::TargetArt& OrdinaryLook(const GameController* game, int templateValue) {
  if (!game) return ArtOf(LookOfPosition(0, {}, 0, templateValue));
  return ArtOf(
      LookOfPosition(game->curStageIndex, game->sequence, game->curLevelIndex, templateValue));
}

// What ordinary and boss levels share: the target, crossbow, column and wiring.
// `bossStage` is the stage of a boss level, or -1 for an ordinary one.
Ref<Object> LevelBody(Scene& s, const std::string& name, const art::TargetArt& look,
                      int bossStage) {
  const LevelType type = bossStage >= 0 ? LevelType::Boss : LevelType::Simple;
  auto root = s.CreateObject(name);
  auto& level = root->AddComponent<LevelController>();
  root->AddComponent<GameConrollerProxy>();
  level.type = type;
  level.UpForce = 6;

  auto shadow = Child(s, root, "TargetShadow", kTargetCenter);
  AddSprite(*shadow, look.shadow, kArrows, -1);
  auto& shadowMotion = shadow->AddComponent<Animator>();
  AddShadowMotion(shadowMotion);
  // The target flinches on this mount: its picture, what is stuck in it and
  // their colliders move together.
  auto mount = Child(s, root, "TargetMount", kTargetCenter);
  auto& flinch = mount->AddComponent<Animator>();
  AddFlinch(flinch, kTargetCenter);
  auto center = Child(s, mount, "Center");
  // The arrows, coins and obstacles that turn with the target ride on this
  // body: one body for the physics world to step, however many there are.
  center->AddComponent<RigidBody2D>().SetBodyType(BodyType::Kinematic);
  center->AddComponent<TargetRotator>();
  auto& turning = center->AddComponent<Animator>();
  if (type == LevelType::Boss) {
    // The level plays no pattern on a boss: the boss turns by itself.
    turning.AddState(BossTurning(bossStage));
    turning.SetDefaultState("Boss");
  } else {
    AddTurningPatterns(turning);
  }
  auto target = Child(s, center, "Target");
  target->tag = "Wall";
  // A body of its own that is put where the target turns to: an arrow meets
  // a surface that does not drag it sideways, and sticks where it hit.
  target->AddComponent<RigidBody2D>().SetBodyType(BodyType::Static);
  target->AddComponent<CircleCollider2D>().SetRadius(look.radius);
  // The picture is a child of the collider so that it can move on its own.
  auto picture = Child(s, target, "Look");
  AddSprite(*picture, look.sprite, kTarget, 1);
  auto& targetMotion = picture->AddComponent<Animator>();
  AddTargetMotion(targetMotion);
  auto ring = Child(s, center, "HitRing");
  auto& ringShape = ring->AddComponent<CircleCollider2D>();
  ringShape.SetRadius(look.radius + 0.15f);
  ringShape.SetTrigger(true);
  ring->AddComponent<SoundTrigger>().levCotroll = level.ref<LevelController>();
  level.Center = center;
  level.bulletPos = Child(s, root, "BulletPos", kWaitingArrowAt);
  level.BulletTemplates = {ArrowTemplate()};
  level.BrokenTemplate = {BrokenTarget(look)};
  // On a worker thread, ready long before the target breaks.
  if (art::PaintingAhead()) look.pieces->CutSoon();

  auto crossbow = Child(s, root, "Crossbow", kCrossbowAt);
  auto rig = Child(s, crossbow, "Rig");
  auto& recoil = rig->AddComponent<Animator>();
  recoil.AddState(
      Clip("FireAnim", 0.18f)
          .Position("", {{0, {0, 0}}, {0.05f, {0, -0.14f}}, {0.18f, {0, 0}}}, Ease::Out));
  recoil.AddState(Clip("IdleAnim", 0.3f).Rotation("", {{0, 0}, {0.1f, 3}, {0.2f, -3}, {0.3f, 0}}));
  auto& view = crossbow->AddComponent<CrossbowController>();
  for (size_t i = 0; i < SceneLooks::Shared().crossbows.size(); ++i) {
    view.CrossBowsTemplates.push_back(CrossbowTemplate(static_cast<int>(i)));
  }
  view.instCrossPoint = rig;
  level.CrossbowAnim = recoil.ref<Animator>();
  level.crosControll = view.ref<CrossbowController>();

  auto column = Child(s, root, "ArrowColumn");
  auto& icons = column->AddComponent<RegularLevelUIController>();
  icons.BulletConteiner = Child(s, column, "Icons", {-3.1f, -5.25f});
  icons.distance = 0.17f;
  icons.UiBulletTemplate = [](Scene& sc) {
    auto icon = sc.CreateObject("ArrowIcon");
    icon->transform().localRotation = -90;  // lying down, stacked like a quiver
    AddSprite(*icon, SceneLooks::Shared().arrowIcon, kHud);
    return icon;
  };
  level.LevelUIController = icons.ref<::LevelUIController>();

  level.OnShotEvent.AddListener(view.ref<CrossbowController>(), &CrossbowController::Shot);
  if (auto bank = s.FindObjectOfType<SoundBank>()) {
    level.OnShotEvent.AddListener(bank, &SoundBank::Shot);
    level.OnHitEvent.AddListener(bank, &SoundBank::Thunk);
    level.OnMissEvent.AddListener(bank, &SoundBank::Clink);
    level.OnLevelEndEvent.AddListener(
        bank, type == LevelType::Boss ? &SoundBank::BossBeaten : &SoundBank::Break);
  }
  level.OnHitEvent.AddListener(flinch.ref<Animator>(), [](Animator& a) { a.Play("Flinch"); });
  level.OnHitEvent.AddListener(targetMotion.ref<Animator>(), &Squash);
  AddHitFeel(level, look, kTargetCenter);
  if (auto pops = s.FindObjectOfType<HitPops>(true)) {
    const Vec2 in{kTargetCenter.x, kTargetCenter.y - look.radius};
    level.OnHitEvent.AddListener(pops, [in](HitPops& p) { p.PointAt(in); });
  }
  // The arrow about to fly takes its pictures along.
  level.OnShotEvent.AddListener(level.ref<LevelController>(), [](LevelController& l) {
    if (auto arrow = l.CurBullet) EndLoadSlide(*arrow);
  });
  level.OnLevelEndEvent.AddListener(shadowMotion.ref<Animator>(),
                                    [](Animator& a) { a.Play("Vanish"); });
  if (type == LevelType::Boss) {
    // A beaten boss bursts into sparks in a flash, and its arrows fall away with its pieces.
    if (auto flash = s.Find("BossWinFlash", true)) {
      level.OnLevelEndEvent.AddListener(flash->GetRef<Animator>(),
                                        [](Animator& a) { a.Play("Flash"); });
    }
    level.OnLevelEndEvent.AddListener(level.ref<LevelController>(), [](LevelController& l) {
      ReleaseStuckArrows(l);
      l.scene()
          .Instantiate(SparkEffect(2.6f, 2.1f, 3), l.object().ref())
          ->transform()
          .localPosition = {kTargetCenter.x, kTargetCenter.y, 0};
    });
  }
  if (auto cheer = s.FindObjectOfType<WinCheer>(true)) {
    level.OnLevelEndEvent.AddListener(cheer, &WinCheer::LevelWon);
  }
  if (auto flight = s.FindObjectOfType<CoinFlight>(true)) {
    level.OnLevelEndEvent.AddListener(flight, &CoinFlight::LevelWon);
  }
  return root;
}

}  // namespace

Template ArrowTemplate() {
  return [](Scene& s) {
    const auto& looks = SceneLooks::Shared();
    auto arrow = s.CreateObject("Arrow");
    arrow->tag = "Bullet";
    auto& body = arrow->AddComponent<RigidBody2D>();
    body.SetSimulated(false);
    body.SetGravityScale(0);
    body.SetMass(1);
    body.SetFixedRotation(true);
    auto& shaft = arrow->AddComponent<BoxCollider2D>();
    shaft.SetSize({kArrowColliderWidth, kArrowColliderLength});
    shaft.SetOffset({0, kArrowLength / 2 - 0.2f - kArrowColliderLength / 2});
    auto& front = AddSprite(*Child(s, arrow, "Front"), nullptr, kArrows, 1);
    auto& rear = AddSprite(*Child(s, arrow, "Rear"), nullptr, kArrows, 0);
    auto& anim = arrow->AddComponent<Animator>();
    anim.AddState(ArrowEnd("Over", 3.0f, 40));
    anim.AddState(ArrowEnd("Fail", 2.5f, 160));
    anim.AddState(ArrowLoad());
    anim.AddState(ArrowLoaded());
    anim.SetDefaultState("Load");
    auto& bullet = arrow->AddComponent<BulletControllerConstructor>();
    bullet.parts = looks.arrows;
    bullet.singleUpRender = front.ref<SpriteRenderer>();
    bullet.Down = rear.ref<SpriteRenderer>();
    bullet.FailAnimations = {"Over", "Fail"};
    bullet.daleyBeforDestroy = 1;
    return arrow;
  };
}

Template CrossbowTemplate(int index) {
  return [index](Scene& s) {
    const auto& looks = SceneLooks::Shared();
    auto root = s.CreateObject("CrossbowLook" + std::to_string(index));
    // LookAt cannot choose from an empty list, so without any looks the bare root is returned.
    if (looks.crossbows.empty()) return root;
    const art::CrossbowArt& look = LookAt(looks.crossbows, index);
    // The order stacks the pieces: the string lies under the two limbs, and the centre covers them
    // all.
    AddSprite(*Child(s, root, "String", look.stringOffset), look.string, kCrossbow, 0);
    AddSprite(*Child(s, root, "Left", look.leftOffset), look.left, kCrossbow, 1);
    AddSprite(*Child(s, root, "Right", look.rightOffset), look.right, kCrossbow, 1);
    AddSprite(*root, look.center, kCrossbow, 2);
    auto& anim = root->AddComponent<Animator>();
    // The limbs bend by 9 degrees in opposite directions. Position keys give the place itself and
    // not a shift, so the string's keys all start from its own offset; without it the string would
    // jump to the root's middle.
    anim.AddState(Clip("FireAnim", 0.22f)
                      .Rotation("Left", {{0, 0}, {0.05f, -9}, {0.22f, 0}}, Ease::Out)
                      .Rotation("Right", {{0, 0}, {0.05f, 9}, {0.22f, 0}}, Ease::Out)
                      .Position("String",
                                {{0, look.stringOffset},
                                 {0.04f, look.stringOffset + Vec2{0, 0.22f}},
                                 {0.22f, look.stringOffset}},
                                Ease::Out));
    return root;
  };
}

Template OrdinaryLevel(int look) {
  return [look](Scene& s) {
    auto game = s.FindObjectOfType<GameController>();
    const art::TargetArt& art = OrdinaryLook(game.get(), look);
    auto root = LevelBody(s, "Level" + std::to_string(look), art, -1);
    auto& level = *root->GetComponent<LevelController>();
    for (int slot = 0; slot < kCoinSlots; ++slot)
      level.coinsPref.push_back(CoinSlot(slot, art.radius));
    level.obstaclesspref = {ObstacleGroup({90}, art.radius), ObstacleGroup({30, 210}, art.radius),
                            ObstacleGroup({90, 210, 330}, art.radius),
                            ObstacleGroup({45, 135, 225, 315}, art.radius)};
    return root;
  };
}

Template BossLevel(int stage) {
  return [stage](Scene& s) {
    return LevelBody(s, "Boss" + std::to_string(stage), BossArtOf(stage), stage);
  };
}

namespace {

// What the first level of `stage` shows: its first plain look, or, when the
// stage opens on a special slot, whose draw is not made yet, its specials.
void PaintStageOpeningAhead(const GameController& game, int stage) {
  const auto& stages = game.levelPreferences;
  const std::vector<int> none;
  const auto& types =
      stages.empty() ? none : stages[static_cast<size_t>(stage) % stages.size()].TargetTypes;
  if (types.empty() || types[0] == 0) {
    art::PaintAhead(ArtOf(LookOfPosition(stage, {}, 0, 0)));
    return;
  }
  for (const LevelLook& look : LooksOfStage(stage)) {
    if (!look.plain) art::PaintAhead(ArtOf(look));
  }
}

}  // namespace

void PaintFirstLooksAhead(const PlayerStats& stats, const GameController& game) {
  const auto& looks = SceneLooks::Shared();
  for (const auto* sprites : {&looks.coins, &looks.chips}) {
    for (const SpritePtr& sprite : *sprites) art::PaintAhead(sprite);
  }
  art::PaintAhead(looks.arrowIcon);
  if (!looks.crossbows.empty()) {
    const art::CrossbowArt& crossbow = LookAt(looks.crossbows, stats.GetCurCross());
    for (const SpritePtr& part : {crossbow.center, crossbow.left, crossbow.right, crossbow.string})
      art::PaintAhead(part);
  }
  if (!looks.arrows.empty()) {
    const BulletParts& arrow = LookAt(looks.arrows, stats.GetCurArrow());
    art::PaintAhead(arrow.Single);
    art::PaintAhead(arrow.Down);
  }
  for (int stage = 0; stage <= kLastSavableStage; ++stage) PaintStageOpeningAhead(game, stage);
}

void PaintNextLooksAhead(const GameController& game) {
  const int stage = game.curStageIndex;
  const std::vector<LevelLook> plan = PlanStageLooks(stage, game.sequence);
  for (size_t i = static_cast<size_t>(std::max(game.curLevelIndex + 1, 0)); i < plan.size(); ++i) {
    art::PaintAhead(ArtOf(plan[i]));
  }
  art::PaintAhead(BossArtOf(stage));
  if (stage < game.StageCount() - 1) PaintStageOpeningAhead(game, stage + 1);
}

}  // namespace scene
