/*
 * Keeps an object's effective active state in step with its own flag, its parent and its
 * destruction, and runs the component hooks each change calls for. A change passes through
 * RefreshActiveInHierarchy, which treats this object before its children. Hooks may add components
 * or switch the object again, so the loops go by index, hold each component by shared_ptr and read
 * the state afresh.
 */
#include "engine/core/Object.h"

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

Object::Object(Scene& scene, std::string name_)
    : name(std::move(name_)), scene_(scene), transform_(*this) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void Object::RefreshActiveInHierarchy() {
  Transform* parent = transform_.parentTransform();
  const bool now = activeSelf_ && !destroyed_ && (!parent || parent->object().activeInHierarchy_);
  // Children depend on this result alone from above, so an unchanged one ends the walk here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // During a build scope the state is recorded but no hook runs.
  if (!pendingLifecycle_) {
    if (now) {
      RunActivation();
    } else {
      RunDeactivation();
    }
  }
  // A callback above may have flipped this object again; children follow the current state.
  if (activeInHierarchy_ != now) return;
  for (const auto& child : transform_.children()) child->RefreshActiveInHierarchy();
}

void Object::RunActivation() {
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    auto c = components_[i];
    // Awake runs even on a disabled component; OnEnable and Start wait until it is enabled. A
    // component that a hook adds may already have been woken by Attach, and these flags keep it
    // from being woken twice.
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    // Checked after Awake, which may have disabled the component or deactivated the object.
    if (c->enabled_ && activeInHierarchy_ && !c->onEnableCalled_) {
      c->onEnableCalled_ = true;
      c->OnEnable();
      if (!c->started_) scene_.pendingStart_.push_back(c);
    }
  }
}

void Object::RunDeactivation() {
  for (size_t i = 0; i < components_.size(); ++i) {
    auto c = components_[i];
    scene_.StopRoutines(*c, {}, 0);
    // Goes by the flag, not by enabled_, so OnDisable reaches only components that had their
    // OnEnable.
    if (c->onEnableCalled_) {
      c->onEnableCalled_ = false;
      c->OnDisable();
    }
  }
}

void Object::Attach(std::shared_ptr<Component> component) {
  component->owner_ = this;
  component->slot_ = static_cast<uint32_t>(components_.size());
  components_.push_back(component);
  // AddComponent fills in both fields before attaching. Components with neither are not handed to
  // the scene here.
  if (component->hooks_ || component->drawable_) scene_.joining_.push_back(component);
  if (pendingLifecycle_ || !activeInHierarchy_) return;
  component->awoken_ = true;
  component->Awake();
  if (component->enabled_ && activeInHierarchy_ && !component->onEnableCalled_) {
    component->onEnableCalled_ = true;
    component->OnEnable();
    scene_.pendingStart_.push_back(component);
  }
}

bool Object::VisitHierarchy(bool includeInactive,
                            const std::function<bool(const Object&)>& f) const {
  // True skips this subtree yet lets the siblings be visited; false from the callback ends the
  // entire walk.
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!f(*this)) return false;
  for (const auto& child : transform_.children()) {
    if (!child->VisitHierarchy(includeInactive, f)) return false;
  }
  return true;
}

bool Object::SendMessage(std::string_view name_, const MessageArg& arg) {
  bool answered = false;
  // Disabled components and inactive objects answer too, unlike the collision and trigger
  // deliveries below.
  for (size_t i = 0; i < components_.size(); ++i) {
    auto c = components_[i];
    if (const auto* call = c->Operations().Find(name_)) {
      answered = true;
      (*call)(*c, arg);
    }
  }
  if (!answered) {
    Log::Error("SendMessage \"" + std::string(name_) + "\" has no receiver on \"" + name + "\"");
  }
  return answered;
}

void Object::DeliverCollision(Collider2D& other) {
  ForEachLiveComponent([&](Component& c) { c.OnCollisionEnter2D(other); });
}

void Object::DeliverTrigger(Collider2D& other) {
  ForEachLiveComponent([&](Component& c) { c.OnTriggerEnter2D(other); });
}

}  // namespace engine
