#pragma once
// How often each key (an address, a player) may do something: a bucket of
// `burst` tokens per key, refilled at `perSecond`. Kept in this process, so
// behind a load balancer each server counts its own share. Keys whose
// buckets are full again are forgotten when too many are held; while every
// key held is in use, a new one must wait.
#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  RateLimiter(double perSecond, double burst, size_t maxKeys = 200'000);

  // Takes a token of `key`; false when none is left, with the seconds until
  // one is in `retryAfter`.
  bool Allow(const std::string& key, Clock::time_point now, double* retryAfter = nullptr);

 private:
  struct Bucket {
    double tokens;
    Clock::time_point at;
  };
  double Refilled(const Bucket& bucket, Clock::time_point now) const;

  double perSecond_;
  double burst_;
  size_t maxKeys_;
  std::mutex mutex_;
  std::map<std::string, Bucket, std::less<>> buckets_;
  Clock::time_point lastPruned_;
};

}  // namespace server
