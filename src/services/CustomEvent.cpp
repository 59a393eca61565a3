#include "services/CustomEvent.h"

#include "common/SingletonObj.h"
#include "engine/core/Scene.h"
#include "ui/SoundController.h"

void CustomEvent::OnEnable() {
  OnEnableEvents.Invoke();
}

void CustomEvent::OnDisable() {
  // Not while the scene is torn down: the listeners' world is going away.
  if (!scene().shuttingDown()) OnDisableEvents.Invoke();
}

void CustomEvent::Start() {
  StartEvent.Invoke();
  SoundController* sound = SingletonObj<SoundController>::Instance();
  if (sound && sound->EnableSound) StartDependedSoundEvent.Invoke();
}

void CustomEvent::doEvent() {
  events.Invoke();
}
