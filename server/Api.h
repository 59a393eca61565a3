#pragma once
// The social service's HTTP API under /v1: players made without a password,
// score reports, the leaderboard and the store's health. Every request is
// held to a size, read strictly and counted against its address (and its
// player); a refused one changes nothing in the store. The server keeps no
// state but those counts, so any number of servers can share one store.
#include <httplib.h>

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "server/NameBook.h"
#include "server/RateLimiter.h"
#include "server/ScoreVerifier.h"
#include "server/Settlements.h"
#include "server/Store.h"
#include "server/TopRowsCache.h"

namespace server {

struct ApiLimits {
  // Each may come in a burst: three seconds' worth of requests, a third of
  // an hour's new players or new names.
  double requestsPerSecondPerAddress = 20;
  double playersPerHourPerAddress = 30;
  double renamesPerHourPerPlayer = 30;
  // Per player, and waiting for their replay in all: counted in the store, so across servers.
  ReportLimit reports;
  size_t maxRecordingBytes = 64 * 1024;
  size_t maxBodyBytes = 96 * 1024;
  // How long the best rows of a board are served from memory (0: never).
  int64_t topRowsLifeMs = 1000;
};

inline constexpr int kMaxScore = 1'000'000;
inline constexpr int kTopRows = 50;
inline constexpr int kNeighbours = 5;
inline constexpr size_t kRunIdBytes = 16;
// When the reports waiting for their replay fill the queue.
inline constexpr int kQueueFullRetrySeconds = 10;

class Api {
 public:
  using Clock = std::function<int64_t()>;  // milliseconds since 1970, UTC

  // `trustedProxy`: the address of a load balancer whose X-Forwarded-For
  // names the client; empty when clients connect directly.
  // Reports the verifier leaves pending wait in the store for a replay
  // worker; the request may wait for the verdict through `settlements`.
  Api(Store& store, ScoreVerifier& verifier, Settlements& settlements, const NameBook& names,
      ApiLimits limits, Clock clock, std::string trustedProxy = {});

  void Install(httplib::Server& server);

 private:
  using Handler = void (Api::*)(const httplib::Request&, httplib::Response&);
  httplib::Server::Handler Guarded(Handler handler);

  void CreatePlayer(const httplib::Request& request, httplib::Response& response);
  void Rename(const httplib::Request& request, httplib::Response& response);
  void Report(const httplib::Request& request, httplib::Response& response);
  void Leaderboard(const httplib::Request& request, httplib::Response& response);
  void Health(const httplib::Request& request, httplib::Response& response);

  std::string ClientAddress(const httplib::Request& request) const;
  // False (with the answer given) when the request must wait.
  bool Admitted(RateLimiter& limiter, const std::string& key, httplib::Response& response);
  // The signed-in player of a body's "player" and "token", or nothing with the answer given.
  std::optional<Player> SignedIn(const std::string& playerId, const std::string& token,
                                 httplib::Response& response,
                                 const nlohmann::json& extra = nlohmann::json::object());
  std::string DrawName(std::string_view language);

  Store& store_;
  ScoreVerifier& verifier_;
  Settlements& settlements_;
  const NameBook& names_;
  ApiLimits limits_;
  Clock clock_;
  std::string trustedProxy_;
  RateLimiter byAddress_;
  RateLimiter playersByAddress_;
  RateLimiter renamesByPlayer_;
  TopRowsCache topRows_;
  std::mutex randomMutex_;
  std::mt19937_64 random_;
};

}  // namespace server
