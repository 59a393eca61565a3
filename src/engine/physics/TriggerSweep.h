#pragma once
// Finds the sensors a moving body crossed during a step. Box2D tests sensors
// only at the poses where steps end, so a fast body could fly through a coin
// between two steps; this sweeps the body's shapes along their motion.
// Bridge internal: only the physics sources include this (it pulls in Box2D).
#include <box2d/box2d.h>

#include <vector>

namespace engine {

class ContactGatherer;
class PhysicsWorld;

class TriggerSweep : public b2QueryCallback {
 public:
  // Reports to `contacts` every sensor pair of `body` crossed and not yet in an episode.
  void Sweep(b2Body& body, const PhysicsWorld& world, ContactGatherer& contacts);

  bool ReportFixture(b2Fixture* fixture) override;

 private:
  bool Crossed(b2Fixture& moving, const b2Sweep& motion, b2Fixture& other,
               const PhysicsWorld& world) const;

  const b2Fixture* moving_ = nullptr;
  std::vector<b2Fixture*> candidates_;
};

}  // namespace engine
