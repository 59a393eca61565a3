#pragma once
// The second chance's offer on the lost-level popup: the countdown, a continue
// for coins and one after a rewarded advertisement, the way to turn it down,
// and the coin shortfall banner's way to the market.
//
// The popup's builder makes the offer and wires it; its texts come at the end
// of the language table, so FinishSecondChance runs after the market is built.
#include "scene/ui/InterfacePages.h"
#include "scene/ui/Market.h"

struct PopupFrame;
class SecondChanceTimer;

void BuildSecondChanceOffer(const PopupFrame& frame, SecondChanceTimer& timer);
void WireSecondChance(const PageContext& context, SecondChanceTimer& timer);
void FinishSecondChance(PageContext& context, const market::MarketParts& market);
