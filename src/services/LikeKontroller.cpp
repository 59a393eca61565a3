/*
 * Decides at Start whether to show the rating prompt, from a rated flag and a start time kept as
 * text in the preferences. A missing or unusable time begins a new wait; closing the prompt does
 * too, while DisableBanner ends the asking for good.
 */
#include "services/LikeKontroller.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"

void LikeKontroller::Start() {
  auto& prefs = engine::Platform::prefs();
  if (!prefs.HasKey(plPref_BannerEnable)) {
    prefs.SetInt(plPref_BannerEnable, 0);
  } else if (prefs.GetInt(plPref_BannerEnable) >= 1) {
    return;  // rated: never again
  }
  if (!prefs.HasKey(plPref_FStart)) {
    StoreStartNow();
    return;
  }
  const auto start = StoredStart();
  if (!start) {
    engine::Log::Warning("LikeKontroller: the stored start time is not a number; waiting from now");
    StoreStartNow();
    return;
  }
  const int64_t now = engine::WallClock::NowTicks();
  // Before year 1, or further ahead than any move of the clock reaches: a
  // time no clock gave, which would hold the prompt back for good.
  const auto farthest = static_cast<int64_t>(engine::WallClock::kMaxOffsetSeconds) *
                        engine::WallClock::kTicksPerSecond;
  // A start slightly ahead of now, after the clock was moved back, is accepted: two days ahead
  // gives -2 days below, and the wait goes on.
  if (*start < 0 || *start > now + farthest) {
    engine::Log::Warning("LikeKontroller: the stored start time " + std::to_string(*start) +
                         " is no time the clock gives; waiting from now");
    StoreStartNow();
    return;
  }
  // Division drops the part day: 2 days 23 hours counts as 2, so with the default of 3 the prompt
  // waits.
  const int64_t days = (now - *start) / engine::WallClock::kTicksPerDay;
  engine::Log::Info("DAys " + std::to_string(days));
  if (days < DayFromStartToShow) {
    engine::Log::Info("Не прошло 3 - х дней");
    return;
  }
  ShowBanner();
}

std::optional<int64_t> LikeKontroller::StoredStart() const {
  const std::string text = engine::Platform::prefs().GetString(plPref_FStart);
  int64_t ticks = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, ticks);
  // The whole text must be a number: for "12x" parsing stops at the x, short of the end, and the
  // value is rejected.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return ticks;
}

void LikeKontroller::StoreStartNow() {
  engine::Platform::prefs().SetString(plPref_FStart, std::to_string(engine::WallClock::NowTicks()));
}

void LikeKontroller::ShowBanner() {
  if (auto banner = Banner) banner->SetActive(true);
}

void LikeKontroller::CloseBanner() {
  if (auto animator = BanerAnimator) animator->Play("Out");
  // Overwrites the old start, so the full number of days must pass again.
  StoreStartNow();
}

void LikeKontroller::DisableBanner() {
  // Start returns early on this value, before it looks at the time.
  engine::Platform::prefs().SetInt(plPref_BannerEnable, 1);
}
