#pragma once
// The best rows of each board, kept for a moment: most requests ask for
// the same top of the board, so within `lifeMs` of the store's answer they
// take it from here and ask the store only for what is theirs (their row
// and its neighbours). A score this server accepts clears it at once;
// another server's shows here within `lifeMs`.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "server/Store.h"

namespace server {

class TopRowsCache {
 public:
  struct Top {
    std::vector<BoardRow> rows;
    int64_t players = 0;
  };

  // 0 keeps nothing.
  explicit TopRowsCache(int64_t lifeMs) : lifeMs_(lifeMs) {}

  // The rows of `period` and `limit` kept less than `lifeMs` before `now` (milliseconds).
  std::optional<Top> Fresh(int period, int limit, int64_t now);
  void Keep(int period, int limit, Top top, int64_t now);
  void Forget();

 private:
  struct Kept {
    Top top;
    int64_t at;
  };

  int64_t lifeMs_;
  std::mutex mutex_;
  std::map<std::pair<int, int>, Kept> kept_;
};

}  // namespace server
