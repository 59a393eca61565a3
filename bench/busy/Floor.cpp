/*
 * Turns short frames into whole Box2D steps and settles what each step touched. Frame saves up
 * game time and calls Step once a step is owed. During the world's step the Hits listener only
 * records shots; Step afterwards sticks or destroys them, removes those out of the top and
 * launches the next volley when due. Each path changes shots_ and tally_ together, so inFlight
 * matches the size of shots_.
 */
#include "Floor.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace busy {

// The shots that touched something solid during a step, in the order Box2D saw it.
class Floor::Hits : public b2ContactListener {
 public:
  std::vector<b2Body*> shots;

  // Box2D locks the world during callbacks, so bodies can't be destroyed here. A shot that touches
  // two fixtures is recorded twice.
  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) return;
    for (b2Fixture* f : {a, b}) {
      if (f->GetBody()->GetType() == b2_dynamicBody) shots.push_back(f->GetBody());
    }
  }
};

Floor::Floor()
    : world_(std::make_unique<b2World>(b2Vec2(0, kGravity))), hits_(std::make_unique<Hits>()) {
  world_->SetContactListener(hits_.get());
  b2BodyDef def;
  def.type = b2_kinematicBody;
  def.position.Set(kTargetX, kTargetY);
  target_ = world_->CreateBody(&def);
  b2FixtureDef fixture;
  fixture.friction = 0.2f;
  b2CircleShape disc;
  disc.m_radius = kTargetRadius;
  fixture.shape = &disc;
  target_->CreateFixture(&fixture);
  for (int i = 0; i < kCoins; ++i) {
    const float a = (kFirstCoinDegrees + kCoinDegrees * static_cast<float>(i)) * kRadiansPerDegree;
    b2CircleShape coin;
    coin.m_radius = kCoinRadius;
    coin.m_p.Set(std::cos(a) * kCoinRing, std::sin(a) * kCoinRing);
    fixture.shape = &coin;
    // Stays set in the reused definition, so the solid disc must be created before this loop.
    fixture.isSensor = true;
    target_->CreateFixture(&fixture);
  }
  for (int i = 0; i < kStuckAtStart; ++i) Stick(static_cast<float>(i) * kSlotDegrees);
  for (int i = 0; i < kDecorations; ++i) decorationY_[i] = DecorationY(i);
}

Floor::~Floor() {
  // hits_ is declared after world_ and so destroyed first; this leaves the world no dangling
  // listener.
  world_->SetContactListener(nullptr);
}

void Floor::Stick(float degrees) {
  const float a = degrees * kRadiansPerDegree;
  b2PolygonShape box;
  // At 0 degrees the box is centred at x = 1.9 and turned by 90, so it spans 1.4 to 2.4 m.
  box.SetAsBox(kArrowWidth / 2, kArrowLength / 2,
               {std::cos(a) * kArrowCentreRadius, std::sin(a) * kArrowCentreRadius},
               a + 90 * kRadiansPerDegree);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.friction = 0.2f;
  target_->CreateFixture(&fixture);
  ++tally_.stuck;
}

void Floor::Launch(float x) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.bullet = true;
  def.position.Set(x, kLaunchY);
  b2Body* shot = world_->CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(kArrowWidth / 2, kArrowLength / 2);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.friction = 0.2f;
  fixture.density = 1;
  shot->CreateFixture(&fixture);
  shot->ApplyLinearImpulseToCenter({0, shot->GetMass() * kLaunchSpeed}, true);
  shots_.push_back(shot);
  ++tally_.launched;
  ++tally_.inFlight;
}

void Floor::Frame() {
  owed_ += kFrameSeconds;
  // The slack keeps rounding in the sum from delaying a step by a frame.
  while (owed_ >= kStepSeconds - 1e-6) {
    owed_ -= kStepSeconds;
    Step();
  }
  time_ += kFrameSeconds;
  for (int i = 0; i < kDecorations; ++i) {
    decorationY_[i] -= DecorationFall(i) * static_cast<float>(kFrameSeconds);
    if (decorationY_[i] < kDecorationBottom) decorationY_[i] += kDecorationRise;
  }
}

void Floor::Step() {
  // The target turns to where the clock says, as an animated kinematic body does.
  const float wanted = static_cast<float>(time_) * kTurnDegreesPerSecond * kRadiansPerDegree;
  // The remainder takes the shortest way round. time_ is 0.01 at the first step, a turn of 1.2
  // degrees; later steps turn 2.4.
  const float turn = std::remainder(wanted - target_->GetAngle(), 2 * b2_pi);
  target_->SetAngularVelocity(turn / kStepSeconds);
  world_->Step(kStepSeconds, 8, 3);

  for (b2Body* shot : hits_->shots) {
    const auto it = std::find(shots_.begin(), shots_.end(), shot);
    if (it == shots_.end()) continue;  // already stuck or gone this step
    shots_.erase(it);
    --tally_.inFlight;
    if (tally_.stuck < kSlots) {
      // Read after the step, when target and shot have both finished moving.
      const b2Vec2 at = target_->GetLocalPoint(shot->GetPosition());
      Stick(AngleDegrees(at.x, at.y));
      ++tally_.converted;
    } else {
      ++tally_.destroyedOnHit;
    }
    world_->DestroyBody(shot);
  }
  hits_->shots.clear();
  std::erase_if(shots_, [&](b2Body* shot) {
    if (shot->GetPosition().y <= kTopY) return false;
    world_->DestroyBody(shot);
    --tally_.inFlight;
    ++tally_.leftTop;
    return true;
  });
  // The old values 0, 50, ... 1050 launch, so 1100 steps give 22 volleys, or 110 shots.
  if (tally_.steps++ % kStepsBetweenVolleys == 0) {
    for (float x : kVolleyX) Launch(x);
  }
}

}  // namespace busy
