#pragma once
// The menu's gift button: a round gift that pulses while the gift is ready,
// the ready label above it turning into the countdown while the player waits,
// and the last gift's amount beside it.
#include "scene/ui/InterfacePages.h"

namespace engine {
class UIText;
}

// `slot` is the gift's place in the menu's button row; `readyLabel` the
// translated ready label in it, which shows the countdown while waiting.
void BuildGiftButton(PageContext& context, const engine::Ref<engine::Object>& slot,
                     engine::UIText& readyLabel);
