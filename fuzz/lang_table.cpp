// The language table, read as the language manager reads "Lang", and its
// list of languages.
#include "Harness.h"
#include "common/Languages.h"
#include "engine/platform/JsonMapping.h"
#include "ui/DataLang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  const std::string text = fuzz::Text(data, size);
  if (const auto table = engine::FromJson<DataLang>(text)) {
    engine::ToJson(*table);
  }
  std::vector<std::string> faults;
  ReadLanguages(text, &faults);
  return 0;
}
