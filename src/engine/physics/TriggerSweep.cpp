/*
 * Tests the path of a body's fixtures over one step against other bodies' fixtures and reports
 * crossed pairs that include a sensor. Bounding boxes narrow the candidates, then Box2D's time of
 * impact decides. moving_ and candidates_ pass the current fixture's state between Sweep() and the
 * query callback, so they are refilled for each fixture.
 */
#include "engine/physics/TriggerSweep.h"

#include <box2d/b2_time_of_impact.h>

#include "engine/physics/ContactGatherer.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
b2AABB SweptBounds(const b2Shape& shape, const b2Sweep& motion) {
  b2Transform start, end;
  motion.GetTransform(&start, 0);
  motion.GetTransform(&end, 1);
  b2AABB a, b;
  shape.ComputeAABB(&a, start, 0);
  shape.ComputeAABB(&b, end, 0);
  a.Combine(b);
  return a;
}
}  // namespace

void TriggerSweep::Sweep(b2Body& body, const PhysicsWorld& world, ContactGatherer& contacts) {
  const b2Sweep motion = world.MotionOf(body);
  if (motion.c0 == motion.c && motion.a0 == motion.a) return;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    moving_ = f;
    candidates_.clear();
    const b2AABB swept = SweptBounds(*f->GetShape(), motion);
    if (f->IsSensor()) {
      body.GetWorld()->QueryAABB(this, swept);
    } else {
      // A solid shape crosses sensors only: fewer of them than the broad phase holds.
      for (b2Fixture* sensor : world.sensors()) {
        const b2Body* on = sensor->GetBody();
        if (on != &body && on->IsEnabled() && b2TestOverlap(swept, sensor->GetAABB(0))) {
          candidates_.push_back(sensor);
        }
      }
    }
    for (b2Fixture* other : candidates_) {
      if (contacts.InEpisode(*f, *other) || !Crossed(*f, motion, *other, world)) continue;
      // Tells a pair that still touches at the end of the step from one that was passed through.
      const bool stillOverlapping =
          b2TestOverlap(f->GetShape(), 0, other->GetShape(), 0, body.GetTransform(),
                        other->GetBody()->GetTransform());
      contacts.AddSweptTrigger(*f, *other, stillOverlapping);
    }
  }
}

bool TriggerSweep::ReportFixture(b2Fixture* fixture) {
  if (fixture->GetBody() != moving_->GetBody() && (fixture->IsSensor() || moving_->IsSensor())) {
    candidates_.push_back(fixture);
  }
  // True lets the query go on to the next fixture.
  return true;
}

bool TriggerSweep::Crossed(b2Fixture& moving, const b2Sweep& motion, b2Fixture& other,
                           const PhysicsWorld& world) const {
  b2TOIInput input;
  input.proxyA.Set(moving.GetShape(), 0);
  input.proxyB.Set(other.GetShape(), 0);
  input.sweepA = motion;
  // The other body's motion counts too, so two bodies that swap places within a step still meet.
  input.sweepB = world.MotionOf(*other.GetBody());
  input.tMax = 1;
  b2TOIOutput output;
  b2TimeOfImpact(&output, &input);
  return output.state == b2TOIOutput::e_touching || output.state == b2TOIOutput::e_overlapped;
}

}  // namespace engine
