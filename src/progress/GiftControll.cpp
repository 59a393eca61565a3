/*
 * Gives out a coin gift, then makes the player wait `waitTime` milliseconds for the next. Awake
 * restores the last gift's tick count from the preferences, Update compares it with the wall
 * clock, and GetGift starts the wait again. The button's interactable flag doubles as the state:
 * while it is off, Update writes the countdown and looks for the end of the wait.
 */
#include "progress/GiftControll.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/LanguageService.h"
#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "progress/PlayerStats.h"

namespace {

// Plain decimal digits only; anything else is no time at all.
bool ParseTicks(const std::string& text, uint64_t& ticks) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, ticks);
  // Parsing stops at the first character that is not a digit, so `stop == end` refuses "12x"; a
  // number too big for 64 bits comes back as an error.
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

void GiftControll::Awake() {
  get = object().GetRef<engine::Button>();
  if (!get) engine::Log::Warning("GiftControll: \"" + object().name + "\" has no button");
  auto& store = engine::Platform::prefs();
  bool waiting = false;
  if (store.HasKey(PlPref_lastGet)) {
    const std::string stored = store.GetString(PlPref_lastGet);
    waiting = ParseTicks(stored, lastGet);
    if (!waiting) {
      engine::Log::Warning("GiftControll: the stored gift time " + engine::Log::Quoted(stored) +
                           " is not a number; the gift is ready");
      store.DeleteKey(PlPref_lastGet);
    }
  }
  // A readable time locks the button even if the wait is long over; the first Update then unlocks
  // it.
  if (auto button = get) button->SetInteractable(!waiting);
}

void GiftControll::OnEnable() {
  anim = object().GetRef<engine::Animator>();
  AnimateBatton();
}

void GiftControll::Update() {
  AnimateBatton();
  engine::Button* button = get.get();
  if (!button || button->interactable()) return;
  if (Ready()) {
    button->SetInteractable(true);
    if (LanguageService* lang = LanguageService::InScene()) lang->SetText(1);
    return;
  }
  if (auto timer = TimerIndicator) timer->text = Countdown(RemainingSeconds());
}

void GiftControll::AnimateBatton() {
  engine::Animator* animator = anim.get();
  if (!animator) return;
  const char* wanted = Ready() ? "Indicate" : "Idle";
  // Restarting every frame would hold the pulse on its first pose.
  if (animator->currentState() != wanted || !animator->IsPlaying()) animator->Play(wanted);
}

float GiftControll::RemainingSeconds() const {
  const auto now = static_cast<uint64_t>(engine::WallClock::NowTicks());
  // Unsigned on purpose: a clock set back before lastGet wraps to a huge wait passed.
  const uint64_t elapsedMs = (now - lastGet) / engine::WallClock::kTicksPerMillisecond;
  // In seconds, negative once overdue: a wait of 60000 with 15000 ms passed leaves 45.
  return (waitTime - static_cast<float>(elapsedMs)) / 1000;
}

bool GiftControll::Ready() const {
  return RemainingSeconds() < 0;
}

std::string GiftControll::Countdown(float seconds) {
  constexpr double kLongestShown = 1e9;
  // Clamped before rounding, so an overdue wait reads 00:00:00 and a huge one still fits the
  // buffer. 3725 s reads 01:02:05.
  const double clamped = seconds > 0 ? std::min<double>(seconds, kLongestShown) : 0;
  // Rounded as a whole so that 59.6 s left reads 00:01:00, never 00:00:60.
  const auto total = static_cast<long long>(std::llround(clamped));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total % 3600 / 60,
                total % 60);
  return text;
}

void GiftControll::GetGift() {
  // The new time is set and the button locked before the event goes out, so its listeners already
  // find the wait running.
  lastGet = static_cast<uint64_t>(engine::WallClock::NowTicks());
  engine::Platform::prefs().SetString(PlPref_lastGet, std::to_string(lastGet));
  if (auto button = get) button->SetInteractable(false);
  OnGetGiftEv.Invoke();
  const int amount = scene().random().Range(20, 40);
  if (auto label = coinIndicator) label->text = "+" + std::to_string(amount);
  if (PlayerStats* stats = SingletonObj<PlayerStats>::Instance()) stats->AddCoin(amount);
}

const engine::OperationTable& GiftControll::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<GiftControll>(
      {{"GetGift", Op(&GiftControll::GetGift)},
       {"AnimateBatton", Op(&GiftControll::AnimateBatton)}},
      &Component::Operations());
  return table;
}
