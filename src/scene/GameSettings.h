#pragma once
// The settings of assets/settings.json that the game reads, each with what
// it may hold: identifiers in their network's form, addresses, and numbers
// within a range. The file is checked when the game starts, as the other
// data files are, and the numbers are read through here, so that a value
// outside its range never reaches the game.
#include <string>
#include <string_view>
#include <vector>

namespace scene {

struct NumberSetting {
  const char* key;
  double lowest, highest;
  double first;  // when the setting is missing
  bool whole;
};

// Hours between two gifts, and whole days before the rate prompt.
inline constexpr NumberSetting kGiftWaitHours{"gift_wait_hours", 0.01, 24 * 7, 4, false};
inline constexpr NumberSetting kRatePromptDays{"rate_prompt_days", 1, 365, 3, true};

// The setting's number from the current settings; its first value (and a
// warning naming the key) when it is missing or outside its range.
double ReadSetting(const NumberSetting& setting);

// Checks the text of settings.json; every fault (the file, the key and
// what the key must hold, never the value) is added to `faults`.
void CheckSettings(std::string_view text, std::vector<std::string>& faults);

}  // namespace scene
