#pragma once
// Fetches the game's small remote configuration once per start, keeps its
// text in the preferences under "config", and answers three questions from
// the stored text at every read: the menu banner, the in-play banner and the
// least time between two interstitials. With nothing stored (or nothing
// usable) the built-in defaults apply: both banners on, 45 seconds. Only an
// answer that is a configuration document is stored, so a broken answer
// never replaces a good document.
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ServerDataLoader : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ServerDataLoader";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr const char* kConfigKey = "config";
  static constexpr const char* kConfigPath = "/varodure_durede_virizo";
  static constexpr float kDefaultInterDelay = 45;
  // A longer delay reads as this one: a day, longer than any sitting.
  static constexpr float kLongestInterDelay = 24 * 60 * 60;

  static engine::Ref<ServerDataLoader> instance;
  // False while this run's fetch is under way; true once it has ended either way.
  static bool IsReady;
  // Called once when this run's fetch has ended, just before IsReady turns true.
  static std::function<void()> OnLoaded;

  // A slow or oversized answer is a failed fetch: nothing is stored.
  double requestTimeoutSeconds = 10;
  std::size_t maxBodyBytes = 64 * 1024;

  static bool LobbyAdBanner();
  static bool GameAdBanner();
  static float InterDelay();
  // The text as a configuration document: the whole text one JSON object;
  // nothing for any other text, which counts as no document.
  static std::optional<nlohmann::json> Document(std::string_view text);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine GetText();

  std::string gameDataFileName;
};
