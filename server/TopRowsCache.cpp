/*
 * Holds board tops by period and limit behind one mutex, judging their age by the time the caller
 * passes in.
 */
#include "server/TopRowsCache.h"

namespace server {

std::optional<TopRowsCache::Top> TopRowsCache::Fresh(int period, int limit, int64_t now) {
  std::lock_guard lock(mutex_);
  const auto kept = kept_.find({period, limit});
  // An entry stamped later than `now` is a miss too, so a clock set back cannot prolong it.
  if (kept == kept_.end() || now - kept->second.at >= lifeMs_ || now < kept->second.at) {
    return std::nullopt;
  }
  return kept->second.top;
}

void TopRowsCache::Keep(int period, int limit, Top top, int64_t now) {
  if (lifeMs_ <= 0) return;
  std::lock_guard lock(mutex_);
  kept_[{period, limit}] = {std::move(top), now};
}

void TopRowsCache::Forget() {
  std::lock_guard lock(mutex_);
  kept_.clear();
}

}  // namespace server
