// The values of the preferences store, as another hand may have left them:
// the input sets some stored keys to integers or texts, then the game starts,
// continues its saved run and fires a few arrows.
//
// Input: records of [key byte][kind byte][length byte][bytes]; the key byte
// picks one of the keys the game stores, an even kind stores the bytes as an
// integer (little-endian, up to 4 bytes) and an odd kind as text.
#include <vector>

#include "Harness.h"
#include "common/SingletonObj.h"
#include "game/GameController.h"
#include "scene/MainScene.h"
#include "services/StandInSocialService.h"

namespace {

// Every key the game writes at its first start, and those it writes later.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all = {"PlPref_lastGet",
                                    "config",
                                    "first",
                                    "cur_record",
                                    "plPref_AcceptPrivacy",
                                    StandInSocialService::kScoresKey};
    engine::Platform::prefs().DeleteAll();
    {
      engine::Scene scene(1);
      engine::Scene::BuildScope scope(scene);
      scene::BuildMainScene(scene);
    }
    for (const auto& entry : engine::Platform::prefs().All()) all.push_back(entry.first);
    return all;
  }();
  return keys;
}

void Store(const uint8_t* data, size_t size) {
  auto& prefs = engine::Platform::prefs();
  for (size_t at = 0; at + 3 <= size;) {
    const std::string& key = Keys()[data[at] % Keys().size()];
    const bool number = data[at + 1] % 2 == 0;
    const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
    const uint8_t* bytes = data + at + 3;
    if (number) {
      uint32_t value = 0;
      for (size_t i = 0; i < length && i < 4; ++i) value |= uint32_t{bytes[i]} << (8 * i);
      prefs.SetInt(key, static_cast<int>(value));
    } else {
      prefs.SetString(key, std::string(reinterpret_cast<const char*>(bytes), length));
    }
    at += 3 + length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietOnce();
  Keys();
  engine::Platform::prefs().DeleteAll();
  Store(data, size);
  engine::Scene scene(7);
  {
    engine::Scene::BuildScope scope(scene);
    scene::BuildMainScene(scene);
  }
  for (int i = 0; i < 20; ++i) scene.Frame(0.01);
  if (GameController* game = SingletonObj<GameController>::Instance()) game->StContinueGame();
  for (int i = 0; i < 150; ++i) {
    scene.input().pointerPosition = {360, 980};  // the play field
    scene.input().pointerPressed = i % 40 == 0;
    scene.Frame(0.01);
  }
  return 0;
}
