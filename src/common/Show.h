#pragma once
// Shows or hides an object the scene may have destroyed meanwhile.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

inline void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (auto o = object) o->SetActive(shown);
}
