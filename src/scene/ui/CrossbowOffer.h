#pragma once
// The offer of a free crossbow that interrupts play after many lost runs: a
// popup over everything with the crossbow's picture, name and description, a
// take button and a close button. The game flow shows it through its
// PopUpRand; its texts come after the second chance's in the language table.
#include "scene/ui/InterfacePages.h"
#include "scene/ui/Market.h"

void BuildCrossbowOffer(PageContext& context, const market::MarketParts& market);
