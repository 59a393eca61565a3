/*
 * Hands the rate limiter made-up times instead of the real clock, so that refilling and forgetting
 * are checked to the millisecond without any sleeping.
 */
#include "server/RateLimiter.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(RateLimiterTest, ABurstIsTakenThenTokensComeBackAtTheRate) {
  // Two tokens a second and a burst of three. Once the burst is spent, the next token is 1 / 2 =
  // 0.5 seconds away, which is the wait reported below.
  server::RateLimiter limiter(2, 3);
  const auto start = server::RateLimiter::Clock::time_point{} + 1h;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start)) << i;
  double wait = 0;
  EXPECT_FALSE(limiter.Allow("a", start, &wait));
  EXPECT_DOUBLE_EQ(wait, 0.5);
  EXPECT_TRUE(limiter.Allow("b", start)) << "each key has its own bucket";
  // 400 ms bring back 0.8 of a token, too little; at 500 ms it is a whole one, and the refused
  // tries have cost nothing.
  EXPECT_FALSE(limiter.Allow("a", start + 400ms));
  EXPECT_TRUE(limiter.Allow("a", start + 500ms));
  // A long rest refills the bucket, never beyond the burst.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start + 1h)) << i;
  EXPECT_FALSE(limiter.Allow("a", start + 1h));
}

TEST(RateLimiterTest, WhenEveryKeyHeldIsBusyNewcomersWaitAndRestedKeysAreForgotten) {
  // The third argument limits the keys held to two. With one token a second and a burst of one,
  // both buckets are full again after two seconds and can make room.
  server::RateLimiter limiter(1, 1, 2);
  const auto start = server::RateLimiter::Clock::time_point{} + 1h;
  EXPECT_TRUE(limiter.Allow("a", start));
  EXPECT_TRUE(limiter.Allow("b", start));
  EXPECT_FALSE(limiter.Allow("c", start)) << "a and b are still in use";
  EXPECT_TRUE(limiter.Allow("c", start + 2s)) << "a and b have rested and are forgotten";
}

}  // namespace
