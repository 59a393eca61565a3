/*
 * Builds the gift button in its slot and joins it to a looping pulse, a coin label with its own
 * animator, and the GiftControll that counts the wait. A press goes to GetGift, and the control's
 * OnGetGiftEv in turn plays the label's "Pop" clip. Both labels are made before the control, which
 * receives them as references.
 */
#include "scene/ui/MenuGift.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "progress/GiftControll.h"
#include "scene/GameSettings.h"
#include "scene/ui/UiKit.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

constexpr float kGiftDiameter = 108;
constexpr Vec2 kAmountAt{40, -8};  // from the button's top-right corner

void AddGiftPulse(engine::Object& button) {
  auto& animator = button.AddComponent<engine::Animator>();
  // The single key holds the scale at 1, so a switch from "Indicate" in mid-pulse does not leave
  // the button enlarged.
  animator.AddState(engine::Clip("Idle", 0.1f).Scale("", {{0, {1, 1}}}));
  // First and last keys are equal, so the loop restarts without a jump. The tilt is back at 0 by
  // 0.8 s and rests for the remaining 0.3 s.
  animator.AddState(
      engine::Clip("Indicate", 1.1f)
          .Loop()
          .Scale("", {{0, {1, 1}}, {0.55f, {1.14f, 1.14f}}, {1.1f, {1, 1}}}, engine::Ease::InOut)
          .Rotation("", {{0, 0}, {0.3f, -6}, {0.6f, 6}, {0.8f, 0}, {1.1f, 0}}));
}

// The coins a gift gave pop up beside it, rise a little and fade: the button
// then shows only its countdown.
engine::Animator& AddAmountPop(engine::Object& amount) {
  // Both ends of the fade are the same gold and differ only in alpha, so the hue does not shift on
  // the way out.
  const engine::Color shown = colors::kGold, gone = colors::kGold.WithAlpha(0);
  auto& animator = amount.AddComponent<engine::Animator>();
  // The position starts at kAmountAt, the label's own anchor offset, and ends 24 higher: y goes
  // from -8 to -32. The colour holds from 0.12 s to 1.6 s, and the last 0.6 s are the fade.
  animator.AddState(
      engine::Clip("Pop", 2.2f)
          .Scale("", {{0, {0.6f, 0.6f}}, {0.2f, {1.25f, 1.25f}}, {0.35f, {1, 1}}})
          .Position("", {{0, kAmountAt}, {2.2f, kAmountAt + Vec2{0, -24}}}, engine::Ease::Out)
          .Color("", {{0, gone}, {0.12f, shown}, {1.6f, shown}, {2.2f, gone}}));
  return animator;
}

}  // namespace

void BuildGiftButton(PageContext& /*context*/, const Ref<engine::Object>& slot,
                     engine::UIText& readyLabel) {
  engine::Button& gift =
      IconButton(slot, "GiftButton", kGiftDiameter, art::IconKind::Gift, art::ButtonColor::Orange);
  engine::RectOf(gift.object())->Anchor({0.5f, 1}, {kGiftDiameter, kGiftDiameter}, {0, -2});
  AddGiftPulse(gift.object());

  TextLook amountLook;
  amountLook.size = 34;
  amountLook.color = colors::kGold;
  amountLook.outline = true;
  engine::UIText& amount = Label(gift.object().ref(), "GiftCoinAmount", amountLook);
  engine::RectOf(amount.object())->Anchor({1, 0}, {72, 40}, kAmountAt);
  amount.color = colors::kGold.WithAlpha(0);  // shown only while the gift's amount pops
  engine::Animator& pop = AddAmountPop(amount.object());

  readyLabel.object().SetActive(true);
  auto& control = gift.object().AddComponent<GiftControll>();
  // The wait between gifts is a setting in hours; the gift counts milliseconds.
  control.waitTime = static_cast<float>(scene::ReadSetting(scene::kGiftWaitHours) * 3.6e6);
  control.TimerIndicator = readyLabel.ref<engine::UIText>();
  control.coinIndicator = amount.ref<engine::UIText>();
  gift.onClick.AddListener(control.ref<GiftControll>(), &GiftControll::GetGift);
  control.OnGetGiftEv.AddListener(pop.ref<engine::Animator>(),
                                  [](engine::Animator& a) { a.Play("Pop"); });
}
