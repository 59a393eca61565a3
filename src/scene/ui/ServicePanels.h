#pragma once
// The services a player meets in the interface: the privacy consent with its
// parental gate, the rate prompt, the on-screen log opened from the settings,
// the leaderboard screen with its button in the menu's button row and the
// player's name in the settings, and the moments a run's points are kept as
// a record. Their texts come last in the language table,
// in the order these builders register them.
#include "engine/core/Ref.h"
#include "scene/ui/InterfacePages.h"

// Call after every page and popup exists (it hangs buttons on them).
void BuildServicePanels(PageContext& context);

// On `canvas`, above the menu: shown at first start until the player accepts.
void BuildPrivacyPanel(PageContext& context, const engine::Ref<engine::Object>& canvas);
// On `canvas`: the prompt and, on the canvas itself, the check at start.
void BuildRatePrompt(PageContext& context, const engine::Ref<engine::Object>& canvas);
// A canvas of its own above everything but full-screen advertisements.
void BuildLogPanel(PageContext& context);
