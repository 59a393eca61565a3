#pragma once
// Behaviour attached to an object. The scene calls the lifecycle hooks in this
// order: Awake (once, at the first activation), OnEnable (every activation),
// Start (once, before the first Update), Update every frame, FixedUpdate every
// physics step, OnDisable (every deactivation), OnDestroy (once). Hooks reach
// only enabled components of objects that are active in the hierarchy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Operations.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Drawable.h"

namespace engine {

class Object;
class Scene;
class Transform;
class Collider2D;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T = Component>
  Ref<T> ref() {
    return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
  }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

  // The per-frame hooks a class overrides: the scene visits only those.
  enum Hook : uint8_t { kUpdateHook = 1, kFixedUpdateHook = 2 };
  template <class T>
  static constexpr uint8_t HooksOf() {
    // &T::Update names Component::Update unless T or a base between overrides it.
    return (std::is_same_v<decltype(&T::Update), void (Component::*)()> ? 0 : kUpdateHook) |
           (std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()> ? 0
                                                                             : kFixedUpdateHook);
  }
  // This component as a Drawable, or null when its class draws nothing: the
  // renderer visits only those.
  const Drawable* drawable() const { return drawable_; }

  // The operations this class answers by name (see Operations.h).
  virtual const OperationTable& Operations() const;
  // The class's name in log lines.
  virtual std::string_view TypeName() const { return "Component"; }

  // Timed calls of one of this component's operations, in scaled seconds.
  void Invoke(std::string_view name, float seconds);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  // Runs `name` now; an unknown name is logged. Returns whether it ran.
  bool CallOperation(std::string_view name, const MessageArg& arg = {});

  // Resumable routines; they stop when this object is deactivated or destroyed.
  RoutineId StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(std::string_view name);
  void StopCoroutine(RoutineId id);

 private:
  friend class Object;
  friend class Scene;
  Object* owner_ = nullptr;  // the owning object outlives its components
  uint32_t slot_ = 0;        // its place among the object's components
  uint8_t hooks_ = 0;
  const Drawable* drawable_ = nullptr;  // this very component
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
};

}  // namespace engine
