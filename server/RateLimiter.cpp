/*
 * Refills a bucket when its key is next seen, so no timer runs: Allow works out the tokens gained
 * since the last call, then takes one or reports the wait.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace server {

RateLimiter::RateLimiter(double perSecond, double burst, size_t maxKeys)
    : perSecond_(perSecond), burst_(std::max(1.0, burst)), maxKeys_(maxKeys) {}

double RateLimiter::Refilled(const Bucket& bucket, Clock::time_point now) const {
  const double seconds = std::chrono::duration<double>(now - bucket.at).count();
  return std::min(burst_, bucket.tokens + std::max(0.0, seconds) * perSecond_);
}

bool RateLimiter::Allow(const std::string& key, Clock::time_point now, double* retryAfter) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() >= maxKeys_ && now - lastPruned_ >= std::chrono::seconds(1)) {
    lastPruned_ = now;
    // A full bucket equals the one a new key starts with, so forgetting it changes no answer.
    std::erase_if(buckets_,
                  [&](const auto& entry) { return Refilled(entry.second, now) >= burst_; });
  }
  if (buckets_.size() >= maxKeys_ && !buckets_.count(key)) {
    // Every key held is in use: newcomers wait until some are forgotten.
    if (retryAfter) *retryAfter = 1;
    return false;
  }
  auto found = buckets_.try_emplace(key, Bucket{burst_, now}).first;
  Bucket& bucket = found->second;
  bucket.tokens = Refilled(bucket, now);
  bucket.at = now;
  if (bucket.tokens >= 1) {
    bucket.tokens -= 1;
    return true;
  }
  // With 0.25 tokens left and 0.5 a second, the wait is 0.75 / 0.5 = 1.5 seconds.
  if (retryAfter) *retryAfter = (1 - bucket.tokens) / perSecond_;
  return false;
}

}  // namespace server
