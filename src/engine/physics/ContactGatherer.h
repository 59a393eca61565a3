#pragma once
// Gathers Box2D's contact begins during a step, for delivery after it, and
// keeps the sensor overlap episodes so that each trigger entry reports once,
// whether Box2D saw it or the sweep of a fast body found it first.
// Bridge internal: only the physics sources include this (it pulls in Box2D).
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

class ContactGatherer : public b2ContactListener {
 public:
  struct Contact {
    Ref<Collider2D> a, b;
    bool trigger = false;
  };

  explicit ContactGatherer(const PhysicsWorld& world);

  // Starts a step: episodes opened by a sweep that Box2D did not take over end.
  void BeginStep();
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  bool InEpisode(b2Fixture& a, b2Fixture& b) const;
  // A sensor pair the sweep found crossed this step. When the shapes still
  // overlap at the end of the step Box2D begins the contact at the next step:
  // the episode waits one step for it.
  void AddSweptTrigger(b2Fixture& a, b2Fixture& b, bool stillOverlapping);

  // The contacts gathered since the last call, for delivery; valid until the next call.
  const std::vector<Contact>& TakeContacts();

 private:
  struct Episode {
    uint64_t pair;
    int64_t lastStep;  // the episode ends after this step; kOpen while Box2D holds it
  };
  static constexpr int64_t kOpen = INT64_MAX;

  static uint64_t PairKey(b2Fixture& a, b2Fixture& b);
  Episode* Find(uint64_t pair);
  void Gather(b2Fixture& a, b2Fixture& b, bool trigger);

  const PhysicsWorld& world_;
  std::vector<Contact> contacts_;
  std::vector<Contact> delivering_;
  std::vector<Episode> episodes_;
  int64_t step_ = 0;
};

}  // namespace engine
