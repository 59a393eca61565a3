#include "services/ServerDataLoader.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/JsonMapping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

engine::Ref<ServerDataLoader> ServerDataLoader::instance;
bool ServerDataLoader::IsReady = false;
std::function<void()> ServerDataLoader::OnLoaded;

namespace {

constexpr int kQueryMin = 22222;
constexpr int kQueryMax = 99999;

// How much of the server's answer a log line shows.
constexpr std::size_t kLoggedBytes = 300;

// The member `name` of the stored document's "ad" object; nothing when the
// document is missing, damaged or lacks it.
std::optional<nlohmann::json> StoredAdSetting(const char* name) {
  auto& prefs = engine::Platform::prefs();
  if (!prefs.HasKey(ServerDataLoader::kConfigKey)) return std::nullopt;
  const auto document = ServerDataLoader::Document(prefs.GetString(ServerDataLoader::kConfigKey));
  if (!document) return std::nullopt;
  const auto ad = document->find("ad");
  if (ad == document->end() || !ad->is_object()) return std::nullopt;
  const auto value = ad->find(name);
  if (value == ad->end()) return std::nullopt;
  return *value;
}

// Only the integer 1 switches a banner on; a missing setting keeps it on.
bool BannerFlag(const char* name) {
  const auto value = StoredAdSetting(name);
  if (!value) return true;
  return value->is_number_integer() && value->get<long long>() == 1;
}

// An address given with a query of its own takes ours as one more key; the
// query goes before a fragment, which the client never sends.
std::string WithQuery(const std::string& address, const std::string& query) {
  const size_t fragment = std::min(address.find('#'), address.size());
  const std::string_view before(address.data(), fragment);
  const char joint = before.find('?') == std::string_view::npos ? '?' : '&';
  return std::string(before) + joint + query + address.substr(fragment);
}

// The setting "config_url", else the game's server's path for it. Without
// either the fetch fails at once, with its reason logged.
std::string ConfigAddress() {
  const auto& settings = engine::Platform::settings();
  const std::string url = settings.Get("config_url");
  if (!url.empty()) return url;
  std::string server = settings.Get("server_url");
  while (!server.empty() && server.back() == '/') server.pop_back();
  return server + ServerDataLoader::kConfigPath;
}

}  // namespace

bool ServerDataLoader::LobbyAdBanner() {
  return BannerFlag("show_lobby_banner");
}

bool ServerDataLoader::GameAdBanner() {
  return BannerFlag("show_game_banner");
}

float ServerDataLoader::InterDelay() {
  const auto value = StoredAdSetting("inter_delay");
  // A delay that is no number, or below zero, was not meant: the default holds.
  if (!value || !value->is_number() || !(value->get<double>() >= 0)) return kDefaultInterDelay;
  return static_cast<float>(std::min(value->get<double>(), double{kLongestInterDelay}));
}

std::optional<nlohmann::json> ServerDataLoader::Document(std::string_view text) {
  auto document = engine::ParseJson(text);
  if (!document || !document->is_object()) return std::nullopt;
  return document;
}

void ServerDataLoader::Awake() {
  if (auto live = instance; live && live.get() != this && !live->object().destroyed()) {
    scene().Destroy(object().ref());
    return;
  }
  instance = ref<ServerDataLoader>();
  object().survivesSceneLoad = true;
}

void ServerDataLoader::Start() {
  if (instance.get() != this) return;
  gameDataFileName = ConfigAddress();
  StartCoroutine(GetText(), "GetText");
}

engine::Routine ServerDataLoader::GetText() {
  IsReady = false;
  const int r = scene().random().Range(kQueryMin, kQueryMax);
  const std::string address = WithQuery(gameDataFileName, "r=" + std::to_string(r));
  const auto request = engine::Platform::http().Get(address, {requestTimeoutSeconds, maxBodyBytes});
  // A named wait: GCC 12 destroys a temporary awaited in place twice.
  engine::WaitUntil ended{[request] { return request->done(); }};
  co_await std::move(ended);

  const std::string& body = request->body();
  if (!request->ok()) {
    engine::Log::Info(request->error());
  } else if (!Document(body)) {
    // Stored, it would take the place of a good document and read as none.
    engine::Log::Warning("ServerDataLoader: the answer is no configuration (not a JSON object: " +
                         engine::Log::Excerpt(body, kLoggedBytes) + "); the stored one stays");
  } else {
    engine::Log::Info(engine::Log::Excerpt(body, kLoggedBytes));
    engine::Platform::prefs().SetString(kConfigKey, body);
  }
  if (OnLoaded) OnLoaded();
  IsReady = true;
}
