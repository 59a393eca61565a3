/*
 * Passes the held state to the gate, when one is set.
 */
#include "services/PointerHandler.h"

#include "services/ParentalGateController.h"

void PointerHandler::SetHeld(bool held) {
  if (auto target = gate) target->SetFill(held);
}
