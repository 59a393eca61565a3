#pragma once
// A button that offers a rewarded advertisement (coins on the menu, a
// continue on the lost level): a small loading mark on its top-right corner
// and the RewardedAdButton that dims it until an advertisement is ready.
namespace engine {
class Button;
}
class RewardedAdButton;

// The mark is named after the button: "<name>Loading".
RewardedAdButton& MakeRewardedOffer(engine::Button& button);
