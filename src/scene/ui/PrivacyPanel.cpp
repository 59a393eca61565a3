// The privacy consent at first start, and the parental gate that guards the
// policy link: the link leaves the game, so a child would need a grown-up to
// hold the gate's button for five seconds first.
#include "engine/core/Object.h"
#include "engine/ui/BackKeyTarget.h"
#include "scene/ui/PopupFrame.h"
#include "scene/ui/ServicePanels.h"
#include "services/GateHoldHandler.h"
#include "services/ParentalGateController.h"
#include "services/PrivacyControll.h"
#include "ui/LabelSizeGroup.h"
#include "ui/PopupWhileActive.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

// The gate covers the consent exactly: no edge of the consent shows beside it.
constexpr Vec2 kPanel{620, 760};
constexpr float kTitleTop = 36;
constexpr float kTextTop = 176;
constexpr float kHoldButton = 190;
constexpr float kHoldRing = 250;
constexpr float kHoldTop = 310;

struct GateParts {
  Ref<engine::Object> panel;
  Ref<engine::UIImage> indicator;
  Ref<GateHoldHandler> hold;
};

// A passed gate stays full and silent; so each pass gives the panel a fresh
// timer (the panel itself, with its texts, stays).
void ArmGate(const GateParts& gate, const Ref<PrivacyControll>& privacy) {
  if (!gate.panel || !gate.hold) return;
  engine::Scene& scene = gate.panel->scene();
  engine::Scene::BuildScope scope(scene);
  auto timer = scene.CreateObject("GateTimer", gate.panel);
  auto& controller = timer->AddComponent<ParentalGateController>();
  controller.holdIndicator = gate.indicator;
  gate.hold->gate = controller.ref<ParentalGateController>();
  controller.EndTimerEvent.AddListener(privacy, &PrivacyControll::OpenPolycy);
  controller.EndTimerEvent.AddListener(privacy, [gate, timer](PrivacyControll& p) {
    if (auto panel = gate.panel) {
      if (auto* motion = panel->GetComponent<PopupMotion>()) motion->Close();
    }
    timer->scene().Destroy(timer);
    ArmGate(gate, p.ref<PrivacyControll>());
  });
}

GateParts BuildGate(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = kPanel;
  const PopupFrame frame = MakePopup(canvas, "ParentalGatePanel", PopupBase::PopupType::NONE, look);
  PopupTallTitle(context.texts, "GateTitle", frame, kTitleTop);
  PopupText(context.texts, "GateText", frame, kTextTop, 120);

  engine::UIImage& track = engine::CreateImage(frame.panel, "GateHoldTrack", colors::kPanelShade);
  track.sprite = ui_art::Disc(kHoldRing);
  track.raycastTarget = false;
  Place(track.object(), {kHoldRing, kHoldRing}, kHoldTop);
  engine::UIImage& ring = engine::CreateImage(frame.panel, "GateHoldIndicator", colors::kGold);
  ring.sprite = ui_art::Disc(kHoldRing);
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillAmount = 0;
  ring.raycastTarget = false;
  Place(ring.object(), {kHoldRing, kHoldRing}, kHoldTop);

  // An image, not a Button: a Button would take the press before the handler.
  engine::UIImage& hold = engine::CreateImage(frame.panel, "GateHoldButton");
  hold.sprite = art::RoundButton(kHoldButton, art::ButtonColor::Green);
  Place(hold.object(), {kHoldButton, kHoldButton}, kHoldTop + (kHoldRing - kHoldButton) / 2);
  TextLook label;
  label.size = 40;
  label.outline = true;
  engine::UIText& caption =
      Translated(context.texts, "GateHold", hold.object().ref(), "GateHoldLabel", label);
  caption.rectTransform()->Stretch(24, 20, 24, 34);
  auto& handler = hold.object().AddComponent<GateHoldHandler>();

  engine::Button& close = PopupButton(context.texts, frame, "GateClose", "GateCloseButton",
                                      {360, 104}, 604, art::ButtonColor::Grey);
  close.onClick.AddListener(frame.motion.ref<PopupMotion>(), &PopupMotion::Close);
  frame.popup.object().AddComponent<engine::BackKeyTarget>().button = close.ref<engine::Button>();
  return {frame.popup.object().ref(), ring.ref<engine::UIImage>(), handler.ref<GateHoldHandler>()};
}

}  // namespace

void BuildPrivacyPanel(PageContext& context, const Ref<engine::Object>& canvas) {
  PopupLook look;
  look.panelSize = kPanel;
  const PopupFrame frame = MakePopup(canvas, "PrivacyPanel", PopupBase::PopupType::NONE, look);
  // The consent hides by deactivating its own object: the panel follows it out.
  engine::RectTransform& consent = engine::CreateRect(canvas, "PrivacyConsent");
  auto& privacy = consent.object().AddComponent<PrivacyControll>();
  consent.object().AddComponent<PopupWhileActive>().popup = frame.motion.ref<PopupMotion>();
  PopupTallTitle(context.texts, "PrivacyTitle", frame, kTitleTop);
  PopupText(context.texts, "PrivacyText", frame, kTextTop, 240);
  engine::Button& policy = PopupButton(context.texts, frame, "PrivacyPolicy", "PrivacyPolicyButton",
                                       {560, 116}, 432, art::ButtonColor::Blue);
  engine::Button& accept = PopupButton(context.texts, frame, "PrivacyAccept", "AcceptPrivacyButton",
                                       {560, 128}, 572, art::ButtonColor::Green);
  LabelSizeGroup::Join({&policy, &accept});
  const Ref<PrivacyControll> privacyRef = privacy.ref<PrivacyControll>();
  policy.onClick.AddListener(privacyRef, &PrivacyControll::ShowURLWithGate);
  accept.onClick.AddListener(privacyRef, &PrivacyControll::AcceptPrivacy);
  // Shown at first start; the controller hides it once the player has accepted.
  // The back key does not answer it: the consent waits for the player's choice.
  frame.popup.object().SetActive(true);
  frame.popup.object().AddComponent<engine::BackKeyTarget>();

  // Made after the consent so that it is drawn above it.
  const GateParts gate = BuildGate(context, canvas);
  privacy.Gate = gate.panel;
  ArmGate(gate, privacyRef);
}
