// The body of the remote configuration, as it is stored and read back.
#include "Harness.h"
#include "services/ServerDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  engine::Platform::prefs().SetString(ServerDataLoader::kConfigKey, fuzz::Text(data, size));
  ServerDataLoader::LobbyAdBanner();
  ServerDataLoader::GameAdBanner();
  ServerDataLoader::InterDelay();
  return 0;
}
