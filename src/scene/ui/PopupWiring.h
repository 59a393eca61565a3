#pragma once
// Button wiring that several popups share.
#include "engine/ui/Button.h"
#include "scene/ui/InterfacePages.h"

// Ends the run and goes back to the main menu.
void WireBackToMenu(engine::Button& button, const PageContext& context);
// Ends the run and plays again from the first level.
void WirePlayAgain(engine::Button& button, const PageContext& context);
