#pragma once
// Shows or hides an object, or the object a component sits on, that the
// scene may have destroyed meanwhile.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

inline void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (auto o = object) o->SetActive(shown);
}

template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
  if (auto c = component) c->object().SetActive(shown);
}
