#pragma once
// Scene-wide access to the one component of a type:
//   1. the cached instance while its object still exists;
//   2. else the first active object in the scene carrying a T (cached);
//   3. else a new object "[Singleton] <type name>" with a T, cached and kept
//      across scene loads.
// While the program shuts down there is no scene to make one in: Instance()
// then returns nothing.
#include <string>

#include "engine/core/Scene.h"

template <class T>
class SingletonObj {
 public:
  static T* Instance() {
    engine::Scene* scene = engine::Scene::Current();
    if (T* cached = Cached().get()) {
      if (!cached->object().destroyed() && &cached->scene() == scene) return cached;
    }
    if (!scene || scene->shuttingDown()) return nullptr;
    if (auto found = scene->FindObjectOfType<T>()) {
      Cached() = found;
      return found.get();
    }
    auto object = scene->CreateObject("[Singleton] " + std::string(T::kTypeName));
    object->survivesSceneLoad = true;
    T& made = object->template AddComponent<T>();
    Cached() = made.template ref<T>();
    return &made;
  }

 private:
  static engine::Ref<T>& Cached() {
    static engine::Ref<T> cached;
    return cached;
  }
};
