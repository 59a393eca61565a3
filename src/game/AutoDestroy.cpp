/*
 * Asks the scene to destroy the component's own object; the operation's name must match the one
 * Start gives to Invoke.
 */
#include "game/AutoDestroy.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

void AutoDestroy::destroy() {
  scene().Destroy(object().ref());
}

const engine::OperationTable& AutoDestroy::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<AutoDestroy>(
      {{"destroy", engine::Op(&AutoDestroy::destroy)}}, &Component::Operations());
  return table;
}
