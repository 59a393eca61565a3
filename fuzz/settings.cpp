// settings.json: any text is checked without harm, and every number the
// game reads from it lies within its range; a file that passes the check
// gives the game its own values.
#include <vector>

#include "Harness.h"
#include "engine/core/NumberText.h"
#include "engine/platform/JsonMapping.h"
#include "scene/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  const std::string text = fuzz::Text(data, size);
  std::vector<std::string> faults;
  scene::CheckSettings(text, faults);
  engine::Settings settings;
  settings.LoadText(text, "settings.json");
  engine::Platform::SetSettings(settings);
  const auto document = engine::ParseJson(text);
  for (const scene::NumberSetting* setting : {&scene::kGiftWaitHours, &scene::kRatePromptDays}) {
    const double read = scene::ReadSetting(*setting);
    if (!(read >= setting->lowest && read <= setting->highest)) __builtin_trap();
    if (!faults.empty() || !document || !document->contains(setting->key)) continue;
    const auto& stored = (*document)[setting->key];
    const auto value = stored.is_string() ? engine::ParseDecimalNumber(stored.get<std::string>())
                                          : std::optional<double>(stored.get<double>());
    if (!value || read != *value) __builtin_trap();
  }
  return 0;
}
