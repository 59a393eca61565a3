// The language table, read as the language manager reads "Lang".
#include "Harness.h"
#include "engine/platform/JsonMapping.h"
#include "ui/DataLang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  if (const auto table = engine::FromJson<DataLang>(fuzz::Text(data, size))) {
    engine::ToJson(*table);
  }
  return 0;
}
