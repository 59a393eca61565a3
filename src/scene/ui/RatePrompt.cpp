// The rate prompt: a few days after the first start the game asks for a
// rating; rating opens the store page and ends the asking, "later" starts
// the wait over.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyTarget.h"
#include "scene/GameSettings.h"
#include "scene/SoundBank.h"
#include "scene/ui/PopupFrame.h"
#include "scene/ui/ServicePanels.h"
#include "services/CustomEvent.h"
#include "services/EventController.h"
#include "services/LikeKontroller.h"
#include "ui/LabelSizeGroup.h"
#include "ui/UIController.h"

using engine::Ref;
using namespace ui_kit;

namespace {

// The buttons come a moment after the card, so that a tap meant for the
// game does not answer the prompt.
constexpr float kButtonsDelay = 0.5f;

// Hangs a sound relay on the prompt's popup. Without a SoundBank in the scene the relay is not
// added at all, and the prompt opens in silence.
void ChimeOnFirstShow(PageContext& context, engine::Object& prompt) {
  auto bank = context.scene.FindObjectOfType<scene::SoundBank>(true);
  if (!bank) return;
  auto& relay = prompt.AddComponent<CustomEvent>();
  relay.StartDependedSoundEvent.AddListener(bank, [](scene::SoundBank& b) {
    // The clip is read from the bank when the event fires, not while the page is built, so an
    // empty `win` just plays nothing.
    if (auto chime = b.win) chime->Play();
  });
}

}  // namespace

void BuildRatePrompt(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = {600, 720};
  const PopupFrame frame = MakePopup(canvas, "RatePrompt", PopupBase::PopupType::NONE, look);
  engine::UIImage& star =
      IconImage(frame.panel, "RatePromptStar", art::IconKind::Star, 150, colors::kGold);
  Place(star.object(), {150, 150}, -70);
  PopupTallTitle(context.texts, "RateTitle", frame, 84);
  PopupText(context.texts, "RateText", frame, 246, 124);

  engine::RectTransform& buttons = engine::CreateRect(frame.panel, "RateButtons");
  buttons.Stretch();
  // The same popup and motion, but with the button holder in place of the panel. The holder is
  // stretched over the whole panel, so the tops 412 and 570 below still count from the panel's
  // edge.
  const PopupFrame row{frame.popup, frame.motion, buttons.object().ref(), frame.panelSize};
  engine::Button& rate = PopupButton(context.texts, row, "RateNow", "RateButton", {440, 124}, 412,
                                     art::ButtonColor::Green);
  engine::Button& later = PopupButton(context.texts, row, "RateLater", "RateLaterButton",
                                      {440, 108}, 570, art::ButtonColor::Grey);
  LabelSizeGroup::Join({&rate, &later});
  // Hidden until the listener below shows them; left active, they would take taps from the first
  // frame and the delay would do nothing.
  buttons.object().SetActive(false);
  auto& reveal = frame.popup.object().AddComponent<EventController>();
  reveal.OnEnabled.delay = kButtonsDelay;
  const Ref<engine::Object> buttonsRef = buttons.object().ref();
  reveal.OnEnabled.Events.AddListener(reveal.ref<EventController>(),
                                      [buttonsRef](EventController&) {
                                        if (auto shown = buttonsRef) shown->SetActive(true);
                                      });
  ChimeOnFirstShow(context, frame.popup.object());

  // The component sits on the canvas and not on the popup, so its check does not depend on the
  // popup being active.
  auto& prompt = canvas->AddComponent<LikeKontroller>();
  prompt.DayFromStartToShow = static_cast<int>(scene::ReadSetting(scene::kRatePromptDays));
  prompt.Banner = frame.popup.object().ref();
  prompt.BanerAnimator = frame.popup.object().GetRef<engine::Animator>();
  const Ref<LikeKontroller> promptRef = prompt.ref<LikeKontroller>();
  // Rating has three listeners: one for the store, one that ends the asking and one that closes
  // the card. Later has only CloseBanner, so the prompt can come back.
  rate.onClick.AddListener(context.ui, &UIController::OnRateUs);
  rate.onClick.AddListener(promptRef, &LikeKontroller::DisableBanner);
  rate.onClick.AddListener(frame.motion.ref<PopupMotion>(), &PopupMotion::Close);
  later.onClick.AddListener(promptRef, &LikeKontroller::CloseBanner);
  // The back key puts the prompt off, as Later does.
  frame.popup.object().AddComponent<engine::BackKeyTarget>().button = later.ref<engine::Button>();
}
