/*
 * Turns a component on and off, runs its named operations, and hands its timed calls and
 * coroutines to the owner's scene. SetEnabled shares onEnableCalled_ with the activation code in
 * Object, which keeps OnEnable and OnDisable strictly alternating. The owner is set only when the
 * object attaches the component, so transform() and scene() cannot be used in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}
Scene& Component::scene() const {
  return owner_->scene();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->destroyed();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive or still pending object only the flag changes; Object::RunActivation reads it
  // later and calls OnEnable then.
  if (!owner_ || !owner_->activeInHierarchy() || owner_->pendingLifecycle_) return;
  // A component not yet awoken is left to the activation that will run its Awake, so OnEnable
  // cannot come first.
  if (enabled && awoken_ && !onEnableCalled_) {
    onEnableCalled_ = true;
    OnEnable();
    if (!started_) owner_->scene().pendingStart_.push_back(shared_from_this());
  } else if (!enabled && onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

const OperationTable& Component::Operations() const {
  static const OperationTable none;
  return none;
}

void Component::Invoke(std::string_view name, float seconds) {
  // An unknown name is logged at once and nothing is scheduled.
  if (!Operations().Find(name)) {
    Log::Error("Invoke: " + std::string(TypeName()) + " has no operation \"" + std::string(name) +
               "\"");
    return;
  }
  scene().ScheduleCall(*this, name, seconds);
}

void Component::CancelInvoke(std::string_view name) {
  scene().CancelCalls(*this, name);
}
void Component::CancelInvoke() {
  scene().CancelCalls(*this, {});
}
bool Component::IsInvoking(std::string_view name) const {
  return scene().HasCall(*this, name);
}

bool Component::CallOperation(std::string_view name, const MessageArg& arg) {
  if (const auto* call = Operations().Find(name)) {
    (*call)(*this, arg);
    return true;
  }
  Log::Error(std::string(TypeName()) + " has no operation \"" + std::string(name) + "\"");
  return false;
}

RoutineId Component::StartCoroutine(Routine routine, std::string name) {
  if (!isActiveAndEnabled()) {
    Log::Error("StartCoroutine \"" + name + "\" on inactive " + std::string(TypeName()));
    return 0;
  }
  return scene().AddRoutine(*this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(std::string_view name) {
  scene().StopRoutines(*this, name, 0);
}
void Component::StopCoroutine(RoutineId id) {
  scene().StopRoutines(*this, {}, id);
}

}  // namespace engine
