#pragma once
// A scene object: a name, a tag, an active flag, a Transform and components.
// Objects are made and destroyed only through their Scene.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Collider2D;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag = "Untagged";

  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Ref<Object> ref() { return Ref<Object>(shared_from_this()); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True from Destroy() until the end of the frame, when the object goes away.
  bool destroyed() const { return destroyed_; }
  // Rises with every object the scene makes: sorts objects by creation.
  uint64_t creationOrder() const { return creationOrder_; }
  // The object's place in a depth-first walk of the scene (roots in creation
  // order, children in order), and one past its last descendant's; valid
  // after Scene::NumberHierarchy.
  uint32_t preorder() const { return preorder_; }
  uint32_t subtreeEnd() const { return subtreeEnd_; }
  bool survivesSceneLoad = false;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    component->hooks_ = Component::HooksOf<T>();
    if constexpr (std::is_base_of_v<Drawable, T>) component->drawable_ = component.get();
    T& result = *component;
    Attach(component);
    return result;
  }

  // The first component of type T (or derived from it) on this object.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetRef() const {
    for (const auto& c : components_) {
      if (auto t = std::dynamic_pointer_cast<T>(c)) return Ref<T>(t);
    }
    return {};
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](const Object& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    VisitHierarchy(includeInactive, [&](const Object& o) {
      for (const auto& c : o.components_) {
        if (auto t = std::dynamic_pointer_cast<T>(c)) found.emplace_back(t);
      }
      return true;
    });
    return found;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls the operation named `name` on every component that answers it.
  // Returns false (and logs) when none does.
  bool SendMessage(std::string_view name, const MessageArg& arg = {});

  // Lifecycle and physics delivery, used by the scene and the physics bridge.
  template <class F>
  void ForEachLiveComponent(F&& f) {
    if (!activeInHierarchy_ || destroyed_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
      auto keep = components_[i];
      if (keep->enabled() && !destroyed_) f(*keep);
      if (!activeInHierarchy_) return;
    }
  }
  void DeliverCollision(Collider2D& other);
  void DeliverTrigger(Collider2D& other);

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  void Attach(std::shared_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void RunActivation();
  void RunDeactivation();
  bool VisitHierarchy(bool includeInactive, const std::function<bool(const Object&)>& f) const;

  Scene& scene_;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool pendingLifecycle_ = true;  // made inside a build scope, not yet live
  uint64_t creationOrder_ = 0;
  uint32_t preorder_ = 0;
  uint32_t subtreeEnd_ = 0;
};

}  // namespace engine
