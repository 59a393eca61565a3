/*
 * Collects contact begins while Box2D steps and while fast bodies are swept, and hands them over
 * in one batch afterwards. Sensor pairs also get an episode, shared by both sources, which
 * suppresses a second report of the same entry until it expires or Box2D ends the contact.
 */
#include "engine/physics/ContactGatherer.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

ContactGatherer::ContactGatherer(const PhysicsWorld& world) : world_(world) {
  contacts_.reserve(64);
  delivering_.reserve(64);
  episodes_.reserve(64);
}

// The smaller key goes in the upper half, so the order of the fixtures does not matter: keys 5 and
// 2 give the same value as 2 and 5.
uint64_t ContactGatherer::PairKey(b2Fixture& a, b2Fixture& b) {
  const auto ka = static_cast<uint32_t>(a.GetUserData().pointer);
  const auto kb = static_cast<uint32_t>(b.GetUserData().pointer);
  return (static_cast<uint64_t>(std::min(ka, kb)) << 32) | std::max(ka, kb);
}

ContactGatherer::Episode* ContactGatherer::Find(uint64_t pair) {
  for (auto& e : episodes_) {
    if (e.pair == pair) return &e;
  }
  return nullptr;
}

void ContactGatherer::BeginStep() {
  ++step_;
  // An episode swept in step 7 with the shapes still overlapping has lastStep 8: it survives the
  // start of step 8 and goes at the start of step 9 unless BeginContact made it kOpen.
  std::erase_if(episodes_, [&](const Episode& e) { return e.lastStep < step_; });
}

void ContactGatherer::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  const bool trigger = a.IsSensor() || b.IsSensor();
  if (trigger) {
    const uint64_t pair = PairKey(a, b);
    if (Episode* e = Find(pair)) {
      e->lastStep = kOpen;  // the sweep already reported this entry
      return;
    }
    episodes_.push_back({pair, kOpen});
  }
  Gather(a, b, trigger);
}

void ContactGatherer::EndContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  if (!a.IsSensor() && !b.IsSensor()) return;
  const uint64_t pair = PairKey(a, b);
  // With the episode gone, the next entry of this pair reports again.
  std::erase_if(episodes_, [&](const Episode& e) { return e.pair == pair; });
}

bool ContactGatherer::InEpisode(b2Fixture& a, b2Fixture& b) const {
  const uint64_t pair = PairKey(a, b);
  return std::any_of(episodes_.begin(), episodes_.end(),
                     [&](const Episode& e) { return e.pair == pair; });
}

void ContactGatherer::AddSweptTrigger(b2Fixture& a, b2Fixture& b, bool stillOverlapping) {
  episodes_.push_back({PairKey(a, b), stillOverlapping ? step_ + 1 : step_});
  Gather(a, b, true);
}

void ContactGatherer::Gather(b2Fixture& a, b2Fixture& b, bool trigger) {
  // Keys are resolved now, because a handler may release one and its slot may be reused before
  // delivery.
  contacts_.push_back({world_.ColliderOf(a.GetUserData().pointer),
                       world_.ColliderOf(b.GetUserData().pointer), trigger});
}

const std::vector<ContactGatherer::Contact>& ContactGatherer::TakeContacts() {
  delivering_.clear();
  // Swapping keeps the list being delivered apart from the one being filled, and lets both buffers
  // keep their capacity.
  delivering_.swap(contacts_);
  return delivering_;
}

}  // namespace engine
