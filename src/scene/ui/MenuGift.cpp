#include "scene/ui/MenuGift.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "progress/GiftControll.h"
#include "scene/ui/UiKit.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

constexpr float kGiftDiameter = 108;

void AddGiftPulse(engine::Object& button) {
  auto& animator = button.AddComponent<engine::Animator>();
  animator.AddState(engine::Clip("Idle", 0.1f).Scale("", {{0, {1, 1}}}));
  animator.AddState(
      engine::Clip("Indicate", 1.1f)
          .Loop()
          .Scale("", {{0, {1, 1}}, {0.55f, {1.14f, 1.14f}}, {1.1f, {1, 1}}}, engine::Ease::InOut)
          .Rotation("", {{0, 0}, {0.3f, -6}, {0.6f, 6}, {0.8f, 0}, {1.1f, 0}}));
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
  engine::RectOf(amount.object())->Anchor({1, 0}, {72, 40}, {40, -8});

  readyLabel.object().SetActive(true);
  auto& control = gift.object().AddComponent<GiftControll>();
  // The wait between gifts is a setting in hours; the gift counts milliseconds.
  control.waitTime =
      static_cast<float>(engine::Platform::settings().GetPositive("gift_wait_hours", 4) * 3.6e6);
  control.TimerIndicator = readyLabel.ref<engine::UIText>();
  control.coinIndicator = amount.ref<engine::UIText>();
  gift.onClick.AddListener(control.ref<GiftControll>(), &GiftControll::GetGift);
}
