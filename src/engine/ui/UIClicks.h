#pragma once
// Every click that a button or a dropdown of the scene answers, raised after
// the widget's own listeners: the one place for a click sound, which reaches
// widgets made at any time (an advertisement's close, a dropdown's options).
//
//   scene.System<UIClicks>().clicked.AddListener(sounds, &Sounds::Click);
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Object;

class UIClicks : public SceneSystem {
 public:
  explicit UIClicks(Scene&) {}

  Event<> clicked;
  // The same click, with the widget's object: who answered it.
  Event<Object&> widgetClicked;

  // Raises both in `scene` when it has the system; a scene without it hears nothing.
  static void Tell(Scene& scene, Object& widget);
};

}  // namespace engine
