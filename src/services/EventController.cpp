/*
 * Raises each event at once or hands it to a named timed call, so both requests share one path.
 * The delayed methods raise the event directly, without consulting the delay again.
 */
#include "services/EventController.h"

void EventController::OnEnable() {
  RaiseOrDelay(OnEnabled, "OnDelayedStart");
}

void EventController::InvokeCustomEvent() {
  RaiseOrDelay(OnCustomEvent, "OnDelayedStartCustom");
}

void EventController::RaiseOrDelay(EventsProperties& properties, const char* delayed) {
  if (properties.delay > 0) {
    Invoke(delayed, properties.delay);
  } else {
    properties.Events.Invoke();
  }
}

void EventController::OnDelayedStart() {
  OnEnabled.Events.Invoke();
}

void EventController::OnDelayedStartCustom() {
  OnCustomEvent.Events.Invoke();
}

const engine::OperationTable& EventController::Operations() const {
  // The delayed names passed to RaiseOrDelay are spelled as here; renaming one means changing both
  // places.
  static const engine::OperationTable table = engine::OperationTable::Of<EventController>(
      {{"OnDelayedStart", engine::Op(&EventController::OnDelayedStart)},
       {"OnDelayedStartCustom", engine::Op(&EventController::OnDelayedStartCustom)}},
      &Component::Operations());
  return table;
}
