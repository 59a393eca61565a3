/*
 * Passes the held state to the gate, if set.
 */
#include "services/GateHoldHandler.h"

#include "services/ParentalGateController.h"

void GateHoldHandler::SetHeld(bool held) {
  if (auto target = gate) target->SetFill(held);
}
